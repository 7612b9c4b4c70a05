/*
 * Lays the ground of one chunk and plants the scenery on it. The place along the road gives the
 * chapter, and the chapter gives the colours and sprites. Ribbon patches and rows are both counted
 * from the start of the road and not from the start of the chunk, so neighbouring chunks continue
 * each other's pattern and no row is planted twice. Anything new here should be reckoned from
 * `along` in the same way.
 */
#include "platform/core/random.h"
#include "platform/draw/ground.h"
#include "platform/draw/image.h"
#include "player_data/game_limits.h"
#include "scenes/curved_map/curved_map_scene.h"
#include "scenes/curved_map/road.h"
#include "scenes/map/chapters.h"

namespace crumb {
namespace {

// The look of one chapter. A name that is listed twice fills two of the three choices, which is
// how a sprite is made more frequent.
struct Country {
    Color land;
    Color verge;
    std::array<const char*, 3> small;  // beside the road
    std::array<const char*, 3> tall;   // further out
    std::array<const char*, 2> landmarks;
};

// Indexed by the chapter, counted from 0. The size follows kChapterSheets, so a new sheet without
// an entry here still compiles, but leaves null sprite names.
constexpr std::array<Country, kChapterSheets.size()> kCountries{{
    {rgb(0x8bd473),
     rgb(0xa6e283),
     {"flowers", "bush", "fence"},
     {"apple-tree", "blossom-tree", "apple-tree"},
     {"bakery", "picnic"}},
    {rgb(0xebc25c),
     rgb(0xf6dc8a),
     {"wheat", "loaf", "wheat"},
     {"autumn-tree", "haystack", "wheat"},
     {"windmill", "bread-barn"}},
    {rgb(0xffaecb),
     rgb(0xffcfdf),
     {"strawberry", "flowers", "strawberry"},
     {"blossom-tree", "bush", "blossom-tree"},
     {"berry-house", "jam-jar"}},
    {rgb(0x6fd3e6),
     rgb(0xfff3a6),
     {"starfish", "parasol", "palm"},
     {"lemon", "lemon", "starfish"},
     {"lighthouse", "teacup-boat"}},
    {rgb(0xa87250),
     rgb(0xc4926c),
     {"toadstool", "cookie", "toadstool"},
     {"cocoa-tree", "cocoa-tree", "autumn-tree"},
     {"toadstool-house", "fountain"}},
    {rgb(0xc09bef),
     rgb(0xdac0f8),
     {"gumdrops", "cane", "gumdrops"},
     {"pink-lolly", "blue-lolly", "cane"},
     {"gingerbread-house", "donut-wheel"}},
    {rgb(0xffb45e), rgb(0xffca88), {"waffle", "bee", "cactus"}, {"cactus", "palm", "cactus"}, {"pancakes", "beehive"}},
    {rgb(0xc6e2f8),
     rgb(0xeaf5fe),
     {"crystal", "snowman", "meringue"},
     {"snow-fir", "snow-fir", "crystal"},
     {"sundae-peak", "igloo"}},
    {rgb(0x6f62c9),
     rgb(0x8d80dd),
     {"meringue", "star", "meringue"},
     {"cloud", "cloud", "star"},
     {"balloon", "balloon"}},
}};

// Lengths are world units.
constexpr float kLandHalfWidth = 30;
constexpr float kStripeLength = 10;
constexpr float kRiverLength = 9;
constexpr float kRowSpacing = 13;
// With rows 13 units apart, a landmark comes every 117 units, on alternating sides.
constexpr int kRowsPerLandmark = 9;
constexpr Color kWater = rgb(0x5db8f2);

// The 6 units let a chapter's country begin shortly before its first level: if that level lies at
// 500, the change comes at 494.
int chapterAt(float along) {
    return (road::levelAt(along + 6) - 1) / kLevelsPerChapter;
}

/// A river ends each chapter.
bool isRiver(float along) {
    // True for the last 9 units of a chapter. With the next chapter's first level at 500, the
    // water reaches from 485 to 494.
    return chapterAt(along + kRiverLength) != chapterAt(along);
}

/// The road ends at the castle behind the last level.
float roadEnd() {
    return road::placeOfLevel(kLevelCount) + 30;
}

bool isOdd(float along, float period) {
    // Rounding down keeps the stripes even below 0: with a period of 10, -5 falls in stripe -1,
    // which is odd. A plain cast would put it in stripe 0 and make that one twice as long.
    return static_cast<int>(std::floor(along / period)) % 2 != 0;
}

Color striped(Color color, float along) {
    if (isRiver(along)) return kWater;
    return isOdd(along, kStripeLength) ? blend(color, Color{}, 0.08F) : color;
}

/// A ribbon that follows the road, in patches that begin on multiples of `step`.
struct Ribbon {
    float halfWidth;
    float step;
    float feather = 0;
    float length = step;
};

void addRibbon(Ground& ground, float from, float to, Ribbon ribbon, const std::function<Color(float)>& colorAt) {
    const auto edge = [&ribbon](float along) {
        // Only the full-width land stays centred on x = 0; narrower ribbons wind with the road.
        const float middle = ribbon.halfWidth < kLandHalfWidth ? road::middleAt(along) : 0;
        return Ground::Edge{-along, middle - ribbon.halfWidth, middle + ribbon.halfWidth};
    };
    // Starts at or before `from`, and each patch is then cut to the chunk. With a step of 4, a
    // length of 1.6 and `from` at 205, the patch of 204 is drawn from 205 to 205.6. Its colour is
    // still taken at 204, so both halves of a patch split between chunks match.
    for (float along = std::floor(from / ribbon.step) * ribbon.step; along < to; along += ribbon.step) {
        const float near = std::max(along, from);
        const float far = std::min(along + ribbon.length, to);
        if (near < far) ground.patches.push_back({edge(near), edge(far), colorAt(along), ribbon.feather});
    }
}

void addGround(Node& chunk, float from, float to) {
    auto& ground = chunk.addChild("ground").add<Ground>();
    const auto land = [](float along) { return striped(kCountries[chapterAt(along)].land, along); };
    const auto verge = [](float along) { return striped(kCountries[chapterAt(along)].verge, along); };
    const auto kerb = [](float along) { return rgb(isRiver(along) ? 0x6b2140 : 0xd9a05a); };
    const auto paving = [](float along) {
        if (!isRiver(along)) return rgb(0xffe3a8);
        return rgb(isOdd(along, 1) ? 0xd98a3a : 0xeaa758);
    };
    // The ribbons overlap and are listed from the widest to the narrowest. Those of the road
    // itself stop at its end; in a chunk wholly beyond it, no patch has any length left and
    // nothing is added.
    addRibbon(ground, from, to, {kLandHalfWidth, 2}, land);
    addRibbon(ground, from, to, {7.5F, 2, 1.5F}, verge);
    addRibbon(ground, from, std::min(to, roadEnd()), {2.3F, 2, 1.5F}, kerb);
    // The step must stay 1 for the planks over a river: with 2, only even places would be sampled
    // and all planks would get the same colour.
    addRibbon(ground, from, std::min(to, roadEnd()), {2.05F, 1, 1.5F}, paving);
    // Patches 1.6 long on a step of 4 leave gaps, which makes a dashed middle line.
    addRibbon(ground, from, std::min(to, roadEnd()), {0.1F, 4, 1, 1.6F}, [](float) { return rgb(0xe5ae68); });
}

void plant(Node& chunk, const std::string& sprite, Vec3 at, float scale) {
    Node& prop = chunk.addChild("prop").scaled(road::kArtScale * scale);
    prop.localPosition = at;
    auto& image = prop.add<Image>(sprite);
    image.offset.y = image.shownSize().y / 2 - 10;  // the drawings stand a little above their lower edge
}

/// One row of scenery across the land. A row's number alone decides what it holds.
void addRow(Node& chunk, int row) {
    const float along = static_cast<float>(row) * kRowSpacing;
    // Props stray up to 3 units from their row, so 4 keeps them off the water. A river is 9 long
    // and cannot slip between the two tested places, which are 8 apart.
    if (isRiver(along - 4) || isRiver(along + 4)) return;
    const Country& country = kCountries[chapterAt(along)];
    // Adding the divisor keeps the phase from 0 to 8 for negative rows too: row -1 gives 8.
    const int phase = (row % kRowsPerLandmark + kRowsPerLandmark) % kRowsPerLandmark;
    const int turn = std::abs(row / kRowsPerLandmark) % 2;
    const float middle = road::middleAt(along);
    // The seed makes a chunk that is built again look the same. One more or one fewer draw changes
    // everything that follows it in the row.
    Random random{static_cast<std::uint64_t>(row)};
    const auto prop = [&](const auto& choices, float x, float scale) {
        const std::string sprite = std::string{"map/props/"} + random.pick(choices);
        const Vec3 at{x, 0, random.between(-3, 3) - along};
        plant(chunk, sprite, at, scale * random.between(0.85F, 1.1F));
    };
    // What is tall keeps clear of all the road's windings, or it would hide the buttons behind it.
    for (const float side : {-1.F, 1.F}) {
        const bool landmarkSide = (side > 0) == (turn == 0);
        // The landmark stands in phase 4, on the right for turn 0 and on the left for turn 1. The
        // row before it, phase 3, leaves out the nearer props on that side so that they don't
        // stand in front of it.
        if (phase == 4 && landmarkSide) {
            plant(chunk, std::string{"map/landmarks/"} + country.landmarks[turn], {side * 11, 0, -along}, 0.85F);
        } else if (phase != 3 || !landmarkSide) {
            if (random.range(0, 4) > 0) prop(country.small, middle + side * random.between(5, 6.5F), 0.65F);
            // Where the road swings to this side, the prop moves outwards by half the swing: with
            // the middle at 4, the right side gets 12 to 15.5 and the left keeps -10 to -13.5.
            prop(country.tall, side * random.between(10, 13.5F) + std::max(0.F, side * middle) * side / 2, 1);
        }
        prop(country.tall, side * random.between(16, 23), 1);
    }
}

}  // namespace

void addScenery(Node& chunk, float from, float to) {
    addGround(chunk, from, to);
    // Rounding up at both ends gives each row to one chunk: from 100 to 200 these are rows 8 to
    // 15, at 104 to 195.
    const auto rowAt = [](float along) { return static_cast<int>(std::ceil(along / kRowSpacing)); };
    for (int row = rowAt(from); row < rowAt(to); ++row) addRow(chunk, row);
    if (from <= roadEnd() && roadEnd() < to) plant(chunk, "map/landmarks/cake-castle", road::pointAt(roadEnd()), 1.2F);
}

}  // namespace crumb
