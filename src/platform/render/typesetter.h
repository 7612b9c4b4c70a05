// Sets text in the game's one typeface: wrapped, shrunk to fit its box, and outlined.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/artwork.h"
#include "platform/draw/draw_list.h"

namespace crumb {

class Typesetter {
public:
    Typesetter();
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    /// The text as a picture with `density` pixels to a point of the style. Lines break alike at every density.
    Artwork set(const std::string& text, const TextStyle& style, float density);
    /// In points of the style: the size at which the text fits its box.
    float fittedSize(const std::string& text, const TextStyle& style) { return fit(text, style).fontSize; }

private:
    struct Font;
    struct Lines {
        std::vector<std::string> texts;
        float fontSize = 0;
    };

    Lines fit(const std::string& text, const TextStyle& style);
    std::vector<std::string> wrap(const std::string& text, float widthInEms);
    float emsOf(const std::string& line);
    Surface render(const std::string& line, int pixelSize, int outline, Color color);
    Font& font(int pixelSize, int outline);

    std::string fontFile_;
    /// By size and outline, since changing either makes a font forget its glyphs.
    std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts_;
};

}  // namespace crumb
