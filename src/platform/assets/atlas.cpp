// The index that the art bake writes: where on which page each sprite lies.
#include <fstream>
#include <iomanip>
#include <unordered_map>

#include "platform/assets/artwork.h"
#include "platform/assets/asset_folder.h"
#include "platform/core/log.h"

namespace crumb {
namespace {

// With `is_transparent`, here and in `std::equal_to<>`, a lookup by string_view builds no
// temporary std::string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using Sprites = std::unordered_map<std::string, Artwork, NameHash, std::equal_to<>>;

struct Atlas {
    Sprites sprites;
    /// Empty when the index was read whole.
    std::string fault;
};

std::istream& operator>>(std::istream& in, Artwork& artwork) {
    SDL_Rect& area = artwork.area;
    auto& [left, top, right, bottom] = artwork.borders;
    std::string coverage;
    in >> std::quoted(artwork.name) >> std::quoted(artwork.page) >> artwork.pageWidth >> area.x >> area.y >> area.w >>
        area.h;
    in >> left >> top >> right >> bottom >> coverage;
    // The index counts in pixels and sprites in points, hence the division by the density, here
    // and for the borders.
    artwork.size = Vec2{area.w, area.h} / kArtDensity;
    artwork.slice = glm::vec4{left, top, right, bottom} / kArtDensity;
    if (coverage == "tile") artwork.coverage = Coverage::Tile;
    if (coverage == "opaque") artwork.coverage = Coverage::Opaque;
    return in;
}

std::filesystem::path indexFile() {
    return assetFolder() / "art/index.txt";
}

Atlas readAtlas() {
    Atlas atlas;
    std::ifstream index{indexFile()};
    if (!index) return {.fault = "is missing"};
    // The reset matters because reading sets the coverage only for "tile" and "opaque"; without it
    // any other word would keep the previous sprite's.
    for (Artwork artwork; index >> artwork; artwork = {}) {
        // The key needs a string of its own, since the artwork is moved into the map along with
        // its name.
        std::string name = artwork.name;
        atlas.sprites.emplace(std::move(name), std::move(artwork));
    }
    if (!index.eof()) atlas.fault = fmt::format("is damaged after its {} sprites", atlas.sprites.size());
    // Tested last, so that this replaces a message about damage after 0 sprites.
    if (atlas.sprites.empty()) atlas.fault = "lists no sprite";
    return atlas;
}

// Read on first use and never changed afterwards, which is why findSprite can hand out pointers
// into the map.
const Atlas& atlas() {
    static const Atlas kAtlas = readAtlas();
    return kAtlas;
}

}  // namespace

const Sprite* findSprite(std::string_view name) {
    const auto found = atlas().sprites.find(name);
    if (found != atlas().sprites.end()) return &found->second;
    reportMissingAsset("sprite", name);
    return nullptr;
}

bool hasSprite(std::string_view name) {
    return atlas().sprites.contains(name);
}

void checkArtIndex() {
    if (!atlas().fault.empty()) throw std::runtime_error(indexFile().string() + ": " + atlas().fault);
}

}  // namespace crumb
