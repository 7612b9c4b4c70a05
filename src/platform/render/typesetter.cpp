/*
 * Turns text into an artwork: it finds a font size at which the wrapped lines fit the style's box,
 * renders each line on its own and stamps them all onto one page. Fitting works in ems, measured
 * at one fixed size, and only the final rendering works in pixels. Both draw on one cache of
 * opened fonts, which read from the font file's bytes held by the typesetter.
 */
#include "platform/render/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <limits>
#include <sstream>

#include "platform/assets/asset_folder.h"

namespace crumb {
namespace {

constexpr const char* kFontFile = "Quicksand-Bold.ttf";
constexpr int kMeasuringSize = 64;
constexpr float kLineSpacing = 1.18F;
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestShare = 0.3F;
constexpr std::size_t kFontsKept = 32;

int wholePixels(float length) {
    return static_cast<int>(std::lround(length));
}

int indentOf(Align align, int spare) {
    if (align == Align::Left) return 0;
    return align == Align::Centre ? spare / 2 : spare;
}

/// Blending onto transparent black leaves premultiplied colours, which is what an artwork holds.
void stamp(const Surface& letters, SDL_Surface& page, int x, int y) {
    // A local rectangle, as the blit writes the clipped one back. A line without a picture draws
    // nothing but still takes up its height.
    SDL_Rect place{x, y, 0, 0};
    if (letters) SDL_BlitSurface(letters.get(), nullptr, &page, &place);
}

}  // namespace

struct Typesetter::Font {
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> face;
};

Typesetter::Typesetter() : fontFile_(readTextAsset(kFontFile).value_or("")) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Typesetter::~Typesetter() {
    // The fonts must close while SDL_ttf still runs; left to the member's own destruction, they
    // would close after it quit.
    fonts_.clear();
    TTF_Quit();
}

Artwork Typesetter::set(const std::string& text, const TextStyle& style, float density) {
    // Emptied here, before this call uses a font, since `font` hands out references into the
    // cache.
    if (fonts_.size() > kFontsKept) fonts_.clear();
    const Lines lines = fit(text, style);
    const int size = std::max(1, wholePixels(lines.fontSize * density));
    // The outline shrinks with the text: 4 points at density 2, with the size fitted from 40 down
    // to 20, make 4 pixels.
    const int outline = wholePixels(style.outline * density * lines.fontSize / style.size);
    const int spacing = wholePixels(static_cast<float>(size) * kLineSpacing);

    std::vector<Surface> letters;
    int width = 1;
    for (const std::string& line : lines.texts) {
        letters.push_back(render(line, size, 0, style.color));
        if (letters.back()) width = std::max(width, letters.back()->w);
    }
    const int count = static_cast<int>(letters.size());
    const int height = TTF_FontHeight(font(size, 0).face.get()) + spacing * std::max(0, count - 1);
    const auto indent = [&](int line) { return letters[line] ? indentOf(style.align, width - letters[line]->w) : 0; };

    // Even sides halve cleanly when the picture is drawn at a pixel a point.
    const auto padded = [outline](int length) { return (length + 2 * outline + 1) / 2 * 2; };
    // Room for the outline on both sides, rounded up: a width of 101 with an outline of 3 gives
    // 108.
    Surface page = makeSurface(padded(width), padded(height));
    // All outlines go down before any letters, or one line's outline could cover its neighbour's
    // letters.
    for (int line = 0; line < count && outline > 0; ++line) {
        stamp(render(lines.texts[line], size, outline, style.outlineColor), *page, indent(line), line * spacing);
    }
    for (int line = 0; line < count; ++line)
        stamp(letters[line], *page, indent(line) + outline, line * spacing + outline);

    const Vec2 points = Vec2{page->w, page->h} / density;
    return Artwork::from(std::move(page), points);
}

Typesetter::Lines Typesetter::fit(const std::string& text, const TextStyle& style) {
    // A side of zero or less sets no limit.
    const auto limit = [](float side) { return side > 0 ? side : std::numeric_limits<float>::max(); };
    for (float size = style.size;; size *= kShrinkStep) {
        const Vec2 room = Vec2{limit(style.box.x), limit(style.box.y)} / size;
        Lines lines{wrap(text, room.x), size};
        const float height = 1 + kLineSpacing * (static_cast<float>(lines.texts.size()) - 1);
        const auto isNarrow = [&](const std::string& line) { return emsOf(line) <= room.x; };
        // Words are never broken, so one wider than the box shrinks the text too. The loop ends
        // after at most 24 steps, at about 0.29 of the size, whether or not the text fits.
        if ((height <= room.y && std::ranges::all_of(lines.texts, isNarrow)) || size < style.size * kSmallestShare) {
            return lines;
        }
    }
}

std::vector<std::string> Typesetter::wrap(const std::string& text, float widthInEms) {
    std::vector<std::string> lines;
    std::istringstream paragraphs{text};
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words{paragraph};
        // The first word is taken untested, and an empty paragraph leaves an empty line.
        std::getline(words, lines.emplace_back(), ' ');
        for (std::string word; std::getline(words, word, ' ');) {
            std::string longer = lines.back() + ' ' + word;
            if (emsOf(longer) <= widthInEms) {
                lines.back() = std::move(longer);
            } else if (!word.empty()) {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

float Typesetter::emsOf(const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font(kMeasuringSize, 0).face.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

Surface Typesetter::render(const std::string& line, int pixelSize, int outline, Color color) {
    return Surface{TTF_RenderUTF8_Blended(font(pixelSize, outline).face.get(), line.c_str(), toSdl(color))};
}

Typesetter::Font& Typesetter::font(int pixelSize, int outline) {
    // The outline is part of the key because it is set on the face itself. If opening fails, the
    // slot stays null and the next call tries again.
    std::unique_ptr<Font>& font = fonts_[{pixelSize, outline}];
    if (font) return *font;
    TTF_Font* face =
        TTF_OpenFontRW(SDL_RWFromConstMem(fontFile_.data(), static_cast<int>(fontFile_.size())), 1, pixelSize);
    if (face == nullptr) throw std::runtime_error("cannot read " + (assetFolder() / kFontFile).string());
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    TTF_SetFontOutline(face, outline);
    font = std::make_unique<Font>(Font{{face, TTF_CloseFont}});
    return *font;
}

}  // namespace crumb
