// What an SVG file says about the sprites in it.
#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace crumb {

/// Art is baked at this many pixels to a viewBox unit.
constexpr int kPixelsPerUnit = 2;

/// One sprite's place in the rendered drawing, in pixels.
struct Cut {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::array<int, 4> slice{};  ///< the nine-slice borders: left, top, right, bottom
};

struct Drawing {
    int width = 0;
    int height = 0;
    /// One for each <view>, else one for the whole. None when the file has no viewBox and only lends its shapes.
    std::vector<Cut> cuts;
};

/// Throws std::runtime_error saying what is wrong with the file.
Drawing readDrawing(const std::filesystem::path& file, const std::string& name);

/// The file and all those it borrows shapes from.
std::set<std::filesystem::path> filesUsedBy(const std::filesystem::path& file);

}  // namespace crumb
