/*
 * Reads an SVG drawing as a sheet and turns its views into named rectangles in whole pixels, and
 * separately gathers the files that a drawing links to. The viewBox of the root sets the origin
 * and size against which each cut is measured. A file that cannot be read, or a cut that does not
 * fit, ends in an exception.
 */
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

namespace crumb {
namespace {
namespace fs = std::filesystem;

void load(pugi::xml_document& document, const fs::path& file) {
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (!result) throw std::runtime_error(file.filename().string() + ": " + result.description());
}

// Commas and spaces both separate, and each number is scaled and rounded by itself. An absent
// attribute reads as empty text and ends in the same error as too few numbers; anything after the
// fourth is ignored.
std::array<int, 4> fourLengths(const pugi::xml_attribute& attribute, const std::string& sprite) {
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers{text};
    std::array<int, 4> pixels{};
    for (int& length : pixels) {
        double units = 0;
        if (!(numbers >> units)) throw std::runtime_error(sprite + ": a viewBox or data-slice needs four numbers");
        length = static_cast<int>(std::lround(units * kPixelsPerUnit));
    }
    return pixels;
}

Cut readCut(const pugi::xml_node& element, const std::string& name, const std::array<int, 4>& sheet) {
    const auto [x, y, width, height] = fourLengths(element.attribute("viewBox"), name);
    // Positions become relative to the corner of the sheet: a view at -10 on a sheet that starts
    // at -10 gets 0.
    Cut cut{name, x - sheet[0], y - sheet[1], width, height};
    if (width <= 0 || height <= 0 || cut.x < 0 || cut.y < 0 || cut.x + width > sheet[2] || cut.y + height > sheet[3]) {
        throw std::runtime_error(name + " is empty or reaches outside the sheet");
    }
    if (const auto slice = element.attribute("data-slice")) cut.slice = fourLengths(slice, name);
    const auto [left, top, right, bottom] = cut.slice;
    // Borders may meet but not cross. On a width of 40, 20 and 20 pass, 21 and 20 do not.
    if (std::ranges::min(cut.slice) < 0 || left + right > width || top + bottom > height) {
        throw std::runtime_error(name + ": the borders of data-slice overlap");
    }
    return cut;
}

void collectFiles(const fs::path& file, std::set<fs::path>& files) {
    // The set also remembers what was visited, so drawings that link to each other in a circle
    // come to an end.
    if (!files.insert(file).second) return;
    pugi::xml_document document;
    load(document, file);
    for (const pugi::xpath_node& link : document.select_nodes("//@*[name()='href' or name()='xlink:href']")) {
        const std::string target = link.attribute().value();
        // "parts.svg#leaf" gives "parts.svg", while a link within the same file, "#leaf", gives
        // nothing and is passed over.
        const std::string other = target.substr(0, target.find('#'));
        // Normalising makes two spellings of one path count as one file.
        if (other.ends_with(".svg")) collectFiles((file.parent_path() / other).lexically_normal(), files);
    }
}

}  // namespace

Drawing readDrawing(const fs::path& file, const std::string& name) {
    pugi::xml_document document;
    load(document, file);
    const pugi::xml_node root = document.document_element();
    // Without a viewBox the result is an empty drawing, not an error.
    if (!root.attribute("viewBox")) return {};

    const auto sheet = fourLengths(root.attribute("viewBox"), name);
    Drawing drawing{sheet[2], sheet[3], {}};
    for (const pugi::xpath_node& view : root.select_nodes(".//view")) {
        const std::string viewName = name + "/" + view.node().attribute("id").value();
        if (std::ranges::count(drawing.cuts, viewName, &Cut::name) > 0) {
            throw std::runtime_error(viewName + " is there twice");
        }
        drawing.cuts.push_back(readCut(view.node(), viewName, sheet));
    }
    // Without views the whole sheet is the one cut, under the plain name.
    if (drawing.cuts.empty()) drawing.cuts.push_back(readCut(root, name, sheet));
    return drawing;
}

// The result includes the file itself.
std::set<fs::path> filesUsedBy(const fs::path& file) {
    std::set<fs::path> files;
    collectFiles(file, files);
    return files;
}

}  // namespace crumb
