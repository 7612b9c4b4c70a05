// Bakes one SVG file. The build runs it as `bake FILE.svg NAME PAGE INDEX`, and gets the atlas page, that page's lines
// of the sprite index and, in INDEX.d, the files that the two depend on.
#include <fstream>
#include <iostream>

#include "page.h"

namespace {
namespace fs = std::filesystem;
using namespace crumb;

void write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out{file, std::ios::binary};
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::string escaped(const fs::path& file) {
    std::string text;
    for (const char letter : file.string()) text += letter == ' ' ? std::string{"\\ "} : std::string{letter};
    return text;
}

void bake(const fs::path& file, const std::string& name, const fs::path& pageFile, const std::string& indexFile) {
    std::string rule = escaped(indexFile) + ":";
    for (const fs::path& used : filesUsedBy(file)) rule += " " + escaped(used);
    write(indexFile + ".d", rule + "\n");

    const Drawing drawing = readDrawing(file, name);
    const Page page =
        drawing.cuts.empty() ? Page{} : pack(rasterise(file, drawing, indexFile + ".png"), drawing.cuts, name);
    write(pageFile, packPage(page.bitmap.pixels, page.bitmap.width, page.parts));
    write(indexFile, page.index);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: bake FILE.svg NAME PAGE INDEX\n";
        return 2;
    }
    try {
        bake(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
