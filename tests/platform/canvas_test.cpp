/*
 * Draws small scenes into a Snapshot and looks at single pixels, and compares the low-level
 * turning, pasting and filling of surfaces with SDL or with themselves. The screen is 480 by 800
 * points with y going up, while the pixels of a picture count down from the top, so a point at
 * height y lies in row 800 - y of an unscaled picture. Tests against a plain colour allow a small
 * error through LooksLike; tests that compare two ways of drawing the same thing with the same
 * code ask for equal pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/picture.h"
#include "platform/render/snapshot.h"
#include "platform/render/surfaces.h"
#include "platform/system/files.h"

namespace crumb {
namespace {

constexpr std::uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff, kBlack = 0;
const DrawItem kBlackScreen{RectDraw{kWholeScreen, rgb(kBlack)}};

// Compares red, green and blue, each within 6 of 255, and ignores the top byte. The margin takes
// up rounding and the losses of JPEG.
MATCHER_P(LooksLike, colour, "") {
    const auto near = [&](int shift) { return std::abs(int(arg >> shift & 255) - int(colour >> shift & 255)) <= 6; };
    return near(0) && near(8) && near(16);
}

std::string pngOf(const DrawList& list) {
    const TemporaryFolder folder;
    // The picture is a tenth of the screen each way, 48 by 80 pixels. The file is read back before
    // the folder goes out of scope and is removed.
    Snapshot{{48, 80}}.draw(list).save(folder.path() / "a.png");
    return *readFile(folder.path() / "a.png");
}

/// Red and green above, blue and white below.
std::string quarters() {
    const auto quarter = [](Vec2 corner, std::uint32_t colour) {
        // With y going up, a corner at height 400 belongs to the upper half. Each quarter is 240
        // by 400 points, so 24 by 40 pixels in the PNG.
        return DrawItem{RectDraw{{corner, corner + kScreenSize / 2.F}, rgb(colour)}};
    };
    return pngOf(
        {quarter({0, 400}, kRed), quarter({240, 400}, kGreen), quarter({0, 0}, kBlue), quarter({240, 0}, kWhite)});
}

/// The box around all that is not black, in screen points.
Rect inkOf(const Shape& shape) {
    Snapshot picture;
    picture.draw({kBlackScreen, {shape}});
    // The box starts inside out, with its minimum at the far corner and its maximum at zero, so
    // the first pixel found sets both. If nothing was drawn, it stays that way and its size is
    // negative.
    Rect ink{kScreenSize, {0, 0}};
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 480; ++x) {
            // Pixel row 0 is the strip from 799 to 800 in points, and the pixel reaches one point
            // further right and up from this corner.
            const Vec2 corner{x, 799 - y};
            if (picture.pixel(x, y) != kBlack) ink = {glm::min(ink.min, corner), glm::max(ink.max, corner + 1.F)};
        }
    }
    return ink;
}

TEST(Canvas, MirrorsTurnsTintsClipsAndMapsASprite) {
    // The sprite covers 140 to 340 across and 300 to 500 in height, so the pixels sampled below
    // lie well inside its upper left and lower right quarters.
    const SpriteDraw plain{decodePicture(quarters()), {240, 400}, {200, 200}};
    const auto with = [&](auto change) {
        SpriteDraw sprite = plain;
        change(sprite);
        return DrawItem{sprite};
    };
    // The triangle is cut off along its slanted side: the first sample lies inside it and shows
    // red, and the second lies just beyond the slant and stays black.
    const MeshDraw topLeftHalf{plain.sprite, {{{140, 500}, {0, 0}}, {{440, 500}, {1, 0}}, {{140, 200}, {0, 1}}}};
    const struct {
        const char* what;
        DrawItem item;
        std::uint32_t topLeft, bottomRight;
    } cases[] = {
        {"plain", {plain}, kRed, kWhite},
        {"mirrored", with([](SpriteDraw& s) { s.size.x *= -1; }), kGreen, kBlue},
        {"upside down", with([](SpriteDraw& s) { s.size.y *= -1; }), kBlue, kGreen},
        {"turned anticlockwise", with([](SpriteDraw& s) { s.angle = 80; }), kGreen, kBlue},
        {"tinted and faded", with([](SpriteDraw& s) { s.color = rgb(0x00ffff, 0.5F); }), kBlack, 0x008080},
        {"of no sane size", with([](SpriteDraw& s) {
             s.size = {NAN, 1e30F};
         }),
         kBlack, kBlack},
        {"clipped", {plain, {{0, 400}, {240, 800}}}, kRed, kBlack},
        {"clipped to less than a pixel", {plain, {{190, 0}, {190.1F, 800}}}, kBlack, kBlack},
        {"on a mesh", {topLeftHalf}, kRed, kBlack},
    };
    // One canvas for all, so that nothing of one drawing may stick to the next.
    Snapshot picture;
    for (const auto& c : cases) {
        picture.draw({kBlackScreen, c.item});
        EXPECT_THAT(picture.pixel(190, 350), LooksLike(c.topLeft)) << c.what;
        EXPECT_THAT(picture.pixel(310, 470), LooksLike(c.bottomRight)) << c.what;
    }
}

TEST(Canvas, AFigureTurnedAgainByTheSameAngleLooksAsWhenFirstTurned) {
    const Sprite* figure = findSprite("map/level/star");
    ASSERT_NE(figure, nullptr);
    // A picture over the whole screen comes first in each frame, so nothing left by the frame
    // before can show through.
    DrawList list{{SpriteDraw{decodePicture(quarters()), {240, 400}, kScreenSize}}};
    const struct {
        // The cases mix odd angles and fractional centres with a mirrored width, a fade, a clip
        // and a figure that hangs over the screen's edge.
        float angle;
        Vec2 centre, size;
        Color color;
        Rect clip = kWholeScreen;
    } cases[] = {
        {11.53F, {100, 700}, {31, 33}, {}},
        {-42, {240, 400}, {15, 25}, {}},
        {52, {241.3F, 399.6F}, {-15, 25}, rgb(0x80ff40, 0.6F)},
        {90, {60, 80}, {40, 70}, {}, {{0, 0}, {70, 90}}},
        {200.25F, {470, 10}, {120, 90}, rgb(0xffffff, 0.3F)},
        {-135, {300, 600}, {8, 9}, {}},
    };
    for (const auto& c : cases) list.push_back({SpriteDraw{figure, c.centre, c.size, c.angle, c.color}, c.clip});
    // The second size scales the screen by 1.5, so the figures are also turned at sizes other than
    // those given.
    for (const glm::ivec2 size : {glm::ivec2{480, 800}, glm::ivec2{720, 1200}}) {
        Snapshot once{size};
        once.draw(list);
        Snapshot again{size};
        for (int frame = 0; frame < 3; ++frame) {
            again.draw(list);
            EXPECT_TRUE(once == again) << size.x << " wide, drawn " << frame + 1 << " times";
        }
    }
}

TEST(Canvas, AFigureTurnedByQuartersHasEachOfItsPixelsWhereTheTurnTakesIt) {
    const Sprite* tail = findSprite("stage/figures/baker_tail");
    ASSERT_NE(tail, nullptr);
    // Its corners fall on whole pixels, 68 from the top left.
    constexpr int kSide = 64;
    // The centre is at (100, 700) and half the side is 32, so the left edge is at 68 and the top
    // at height 732, which is row 800 - 732 = 68.
    constexpr int kCorner = 68;
    const auto drawn = [&](float angle) {
        auto picture = std::make_unique<Snapshot>();
        picture->draw({kBlackScreen, {SpriteDraw{tail, {100, 700}, Vec2{kSide}, angle}}});
        return picture;
    };
    const auto unturned = drawn(0);
    const struct {
        float angle;
        glm::ivec2 (*to)(glm::ivec2);
    } turns[] = {
        {90,
         [](glm::ivec2 at) {
             // A quarter turn anticlockwise takes the top right pixel (63, 0) to the top left, (0,
             // 0).
             return glm::ivec2{at.y, kSide - 1 - at.x};
         }},
        {180,
         [](glm::ivec2 at) {
             return glm::ivec2{kSide - 1 - at.x, kSide - 1 - at.y};
         }},
        {-90,
         [](glm::ivec2 at) {
             return glm::ivec2{kSide - 1 - at.y, at.x};
         }},
    };
    for (const auto& turn : turns) {
        const auto turned = drawn(turn.angle);
        int wrong = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const glm::ivec2 to = turn.to({x, y});
                // The comparison allows no margin, and counting the wrong pixels gives one message
                // for each turn instead of up to 4096.
                wrong += turned->pixel(kCorner + to.x, kCorner + to.y) != unturned->pixel(kCorner + x, kCorner + y);
            }
        }
        EXPECT_EQ(wrong, 0) << "turned by " << turn.angle;
    }
}

// Four pixels of a row are turned at once where they can be, and one at a time at the end of a row, which moves with
// the picture's width: a narrower picture must show what the same columns of a wider one show.
TEST(Canvas, APictureTurnedNarrowerShowsWhatThoseColumnsOfAWiderOneShow) {
    const Surface source = makeSurface(37, 29);
    for (int y = 0; y < source->h; ++y) {
        const std::span<Uint32> pixels = row(*source, y);
        for (int x = 0; x < source->w; ++x) {
            // Of every alpha and colour, and clear in a hole.
            const auto alpha = static_cast<Uint32>((x * 7 + y * 13) % 256);
            // The hole is a disc of radius 4 about the middle of the source, at (18, 14).
            const bool clear = (x - 18) * (x - 18) + (y - 14) * (y - 14) < 16;
            pixels[x] = clear ? 0 : alpha << 24 | (x * 37 % 256) << 16 | (y * 53 % 256) << 8 | (x * y % 256);
        }
    }
    for (const float angle : {7.3F, -33.F, 151.6F, -200.25F}) {
        const glm::ivec2 corner{-9, -6};
        const Surface widest = makeSurface(53, 45);
        turn(*source, angle, *widest, corner);
        int wrong = 0;
        // Widths from 1 to 52 leave each possible remainder after groups of four, so a column is
        // reached both within a group and on its own. The corner is the same for all, so equal
        // columns show the same part of the figure.
        for (int width = 1; width < widest->w; ++width) {
            const Surface narrower = makeSurface(width, widest->h);
            turn(*source, angle, *narrower, corner);
            for (int y = 0; y < widest->h; ++y) {
                for (int x = 0; x < width; ++x) wrong += row(*narrower, y)[x] != row(*widest, y)[x];
            }
        }
        EXPECT_EQ(wrong, 0) << "turned by " << angle;
    }
}

TEST(Canvas, TwoFiguresOfOneSizeTurnedApartInOnePictureEachShowTheirOwnTurn) {
    const Sprite* arm = findSprite("stage/figures/baker_arm");
    ASSERT_NE(arm, nullptr);
    const SpriteDraw left{arm, {140, 400}, {60, 90}, -42};
    const SpriteDraw right{arm, {340, 400}, {60, 90}, 52};
    Snapshot both;
    Snapshot alone;
    // The two differ in nothing but place and angle, so a turned picture kept under too few
    // properties would appear in the wrong spot. Drawing three times also covers the use of
    // anything kept from earlier frames.
    for (int frame = 0; frame < 3; ++frame) both.draw({kBlackScreen, {left}, {right}});
    for (const SpriteDraw& one : {left, right}) {
        alone.draw({kBlackScreen, {one}});
        int wrong = 0;
        for (int y = 330; y < 470; ++y) {
            // The diagonal of 60 by 90 is about 108, so 70 either way holds the whole turned
            // figure. The centres are 200 apart, which keeps the two windows from overlapping.
            for (int x = -70; x < 70; ++x) {
                const int at = static_cast<int>(one.centre.x) + x;
                wrong += both.pixel(at, y) != alone.pixel(at, y);
            }
        }
        EXPECT_EQ(wrong, 0) << "turned by " << one.angle;
    }
}

/// Stripes of many colours.
Surface stripes() {
    Surface surface = makeSurface(60, 20, SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < surface->h; ++y) {
        // A fixed formula makes the backdrop the same at each call, so surfaces painted separately
        // can be compared.
        for (int x = 0; x < surface->w; ++x) row(*surface, y)[x] = 0xff000000 | (x * 40503U + y * 9973U) % 0xffffffU;
    }
    return surface;
}

/// The channels of the two pictures that differ by more than SDL's quickest blend, which is off by as much as three
/// where ours is off by less than one.
int apart(SDL_Surface& ours, SDL_Surface& sdls) {
    int count = 0;
    for (int y = 0; y < ours.h; ++y) {
        for (int x = 0; x < ours.w; ++x) {
            for (int shift : {0, 8, 16})
                count += std::abs(int(row(ours, y)[x] >> shift & 255) - int(row(sdls, y)[x] >> shift & 255)) > 3;
        }
    }
    return count;
}

// Asks for equality in all 32 bits. The other picture must have at least as many rows as the first
// and the same width.
bool same(SDL_Surface& one, SDL_Surface& other) {
    for (int y = 0; y < one.h; ++y) {
        if (!std::ranges::equal(row(one, y), row(other, y))) return false;
    }
    return true;
}

TEST(Canvas, LaysPicturesAndColoursAsSdlBlendsThemAndAlikeWhereverAClipFalls) {
    // Of an odd width, so that both the pixels taken four at a time and those taken one by one are seen; every
    // alpha shows, and runs of clear and whole ones.
    const Surface picture = makeSurface(43, 12);
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            const Uint32 alpha = y < 2 ? (y == 0 ? 0 : 255) : (x * 23 + y * 61) % 256;
            row(*picture, y)[x] = alpha << 24 | (x * 77U + y * 131U) % 0xffffffU;
        }
    }
    // A copy in a format without alpha, so that SDL takes each pixel as whole, as our paste does
    // when opaque is set.
    const Surface solid{SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB888, 0)};
    // SDL gives the pitch in bytes; the rows are counted in pixels of four bytes.
    const PixelRows rows{static_cast<const Uint32*>(picture->pixels), picture->pitch / 4};
    const SDL_Rect place{5, 3, picture->w, picture->h};
    const SDL_Rect everywhere{0, 0, 60, 20};
    const struct {
        const char* what;
        Cover cover;
    } cases[] = {
        {"blended", {}},
        {"blended and tinted", {.tint = {200, 120, 40, 180}}},
        {"whole and faded", {.tint = {255, 255, 255, 100}, .opaque = true}},
        {"copied", {.blended = false}},
        {"copied and tinted", {.tint = {90, 255, 160, 255}, .blended = false}},
    };
    for (const auto& c : cases) {
        const Surface ours = stripes();
        paste(rows, *ours, place, everywhere, c.cover);

        const Surface sdls = stripes();
        SDL_Surface& theirs = c.cover.opaque ? *solid : *picture;
        // These settings stay on the surface from case to case, so all three are set again each
        // time, even for a plain tint.
        SDL_SetSurfaceColorMod(&theirs, c.cover.tint.r, c.cover.tint.g, c.cover.tint.b);
        SDL_SetSurfaceAlphaMod(&theirs, c.cover.tint.a);
        SDL_SetSurfaceBlendMode(&theirs, c.cover.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        // SDL writes the clipped rectangle back into the one it is given, so it gets a copy.
        SDL_Rect at = place;
        SDL_BlitSurface(&theirs, nullptr, sdls.get(), &at);
        EXPECT_EQ(apart(*ours, *sdls), 0) << c.what;

        // The picture covers columns 5 to 47 and the cuts run from 1 to 52, so they fall before,
        // inside and after it. Steps of 3 shift the cut against the groups of four pixels.
        for (int cut = 1; cut < picture->w + 10; cut += 3) {
            const Surface parts = stripes();
            paste(rows, *parts, place, {0, 0, cut, 20}, c.cover);
            // The two clips share an edge and no column. A column blended twice or left out would
            // differ from the picture pasted whole.
            paste(rows, *parts, place, {cut, 0, 60 - cut, 20}, c.cover);
            EXPECT_TRUE(same(*parts, *ours)) << c.what << " cut at " << cut;
        }
    }

    for (const SDL_Color colour : {SDL_Color{30, 200, 90, 255}, SDL_Color{250, 10, 140, 77}}) {
        const bool blended = colour.a != 255;
        const Surface ours = stripes();
        fill(*ours, place, everywhere, colour, blended);
        const Surface parts = stripes();
        fill(*parts, place, {0, 0, 30, 20}, colour, blended);
        fill(*parts, place, {30, 0, 30, 20}, colour, blended);
        EXPECT_TRUE(same(*parts, *ours)) << int(colour.a);

        // SDL_FillRect overwrites without blending, so the colour is put on a surface of its own,
        // and the blit then does the blending to compare with.
        const Surface plain = makeSurface(place.w, place.h);
        SDL_FillRect(plain.get(), nullptr, SDL_MapRGBA(plain->format, colour.r, colour.g, colour.b, colour.a));
        SDL_SetSurfaceBlendMode(plain.get(), blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        const Surface sdls = stripes();
        SDL_Rect at = place;
        SDL_BlitSurface(plain.get(), nullptr, sdls.get(), &at);
        EXPECT_EQ(apart(*ours, *sdls), 0) << int(colour.a);
    }
}

TEST(Canvas, KeepsThePicturesShapeInAnyWindow) {
    Snapshot wide{{1000, 400}};
    // A height of 400 halves the screen to 240 by 400, centred from column 380 to 619. The sprite
    // is twice the screen's size, so it would spill into the margins if it were not cut off there.
    wide.draw({{SpriteDraw{decodePicture(quarters()), {240, 400}, kScreenSize * 2.F}}});
    EXPECT_THAT(wide.pixel(380, 0), LooksLike(kRed));
    EXPECT_THAT(wide.pixel(619, 399), LooksLike(kWhite));
    EXPECT_EQ(wide.pixel(379, 0), wide.pixel(0, 0));
    EXPECT_EQ(wide.pixel(620, 399), wide.pixel(0, 0));
}

TEST(Canvas, TilesOfAnOddSizeMeetWithoutGapOrOverlap) {
    constexpr float kSide = 37.3F;
    DrawList row{{RectDraw{kWholeScreen, rgb(kWhite)}}};
    // Thirteen tiles of 37.3 reach 484.9, just past the right edge at 480.
    for (float column = 0; column < 13; ++column) {
        row.push_back(
            {SpriteDraw{findSprite("background/night"), {kSide * (column + 0.5F), 400}, Vec2{kSide}, 0, rgb(0, 0.5F)}});
    }
    Snapshot picture{{600, 1000}};
    picture.draw(row);
    // Half black over white is 0x808080. An overlap would be darkened twice, to about 0x404040,
    // and a gap would be left white.
    for (int x = 0; x < 600; ++x) ASSERT_THAT(picture.pixel(x, 500), LooksLike(0x808080U)) << x;
}

TEST(Canvas, ANineSliceKeepsItsCornersAtAnySize) {
    const auto drawn = [](Vec2 size) {
        auto picture = std::make_unique<Snapshot>();
        picture->draw(
            {kBlackScreen, {SpriteDraw{findSprite("ui/panel/card"), Vec2{size.x / 2, 800 - size.y / 2}, size}}});
        return picture;
    };
    const auto small = drawn({100, 100});
    const auto large = drawn({400, 260});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(small->pixel(i, i), large->pixel(i, i)) << i;
    // If the corner were all one colour, the comparison above would prove nothing.
    EXPECT_NE(small->pixel(0, 0), small->pixel(19, 19));
}

TEST(Canvas, TextIsAlignedWrappedAndShrunkIntoItsBox) {
    const auto ink = [](const char* text, TextStyle style) { return inkOf(TextDraw{text, style, {240, 400}}); };
    const Rect centred = ink("HOH", {.size = 40});
    EXPECT_LT(glm::distance(centred.centre(), Vec2{240, 400}), 2.5F);
    EXPECT_NEAR(ink("HOH", {.size = 40, .align = Align::Left}).min.x, 242, 3);
    EXPECT_NEAR(ink("HOH", {.size = 40, .align = Align::Right}).max.x, 238, 3);
    // An outline of 4 adds 4 on each side, 8 in all.
    EXPECT_NEAR(ink("HOH", {.size = 40, .outline = 4}).size().x, centred.size().x + 8, 2);

    const char* sentence = "Swap two treats to line up three of a kind";
    // A box height of 0 sets no limit: the text is broken to the width and may grow past 55.
    const Vec2 wrapped = ink(sentence, {.size = 20, .box = {150, 0}}).size();
    EXPECT_LE(wrapped.x, 150);
    EXPECT_GT(wrapped.y, 55);
    // Besides the sentence, there is a word with no place to break and a text with an empty line.
    // The lower bound of 8 rules out shrinking the text away to nothing.
    for (const char* text : {sentence, "1234567890123456789", "one\n\nthree"}) {
        const Vec2 shrunk = ink(text, {.size = 20, .box = {150, 40}}).size();
        EXPECT_TRUE(shrunk.x <= 151 && shrunk.y <= 42 && shrunk.y > 8) << text;
    }
}

TEST(Picture, SurvivesJpegAndRefusesWhatIsNone) {
    const Sprite* picture = decodePicture(encodeJpeg(quarters()).value());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size, Vec2(48, 80));
    // Column 40 and row 40 lie deep in the red quarter, away from the borders that JPEG blurs.
    EXPECT_THAT(Snapshot{}.draw({{SpriteDraw{picture, {240, 400}, kScreenSize}}}).pixel(40, 40), LooksLike(kRed));

    // No bytes, a web page in place of a picture, and a PNG cut off after 60 bytes: both functions
    // must report failure by an empty result.
    for (const std::string& bytes : {std::string{}, std::string{"<html>404</html>"}, quarters().substr(0, 60)}) {
        EXPECT_EQ(decodePicture(bytes), nullptr);
        EXPECT_FALSE(encodeJpeg(bytes));
    }
}

}  // namespace
}  // namespace crumb
