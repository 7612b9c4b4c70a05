// The index that the art bake writes: where on which page each sprite lies.
#include <fstream>
#include <iomanip>
#include <unordered_map>

#include "platform/assets/artwork.h"
#include "platform/assets/asset_folder.h"
#include "platform/core/log.h"

namespace crumb {
namespace {

struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using Atlas = std::unordered_map<std::string, Artwork, NameHash, std::equal_to<>>;

std::istream& operator>>(std::istream& in, Artwork& artwork) {
    SDL_Rect& area = artwork.area;
    auto& [left, top, right, bottom] = artwork.borders;
    std::string coverage;
    in >> std::quoted(artwork.name) >> std::quoted(artwork.page) >> artwork.pageWidth >> area.x >> area.y >> area.w >>
        area.h;
    in >> left >> top >> right >> bottom >> coverage;
    artwork.size = Vec2{area.w, area.h} / kArtDensity;
    artwork.slice = glm::vec4{left, top, right, bottom} / kArtDensity;
    if (coverage == "tile") artwork.coverage = Coverage::Tile;
    if (coverage == "opaque") artwork.coverage = Coverage::Opaque;
    return in;
}

Atlas readAtlas() {
    Atlas atlas;
    std::ifstream index{assetFolder() / "art/index.txt"};
    for (Artwork artwork; index >> artwork; artwork = {}) {
        std::string name = artwork.name;
        atlas.emplace(std::move(name), std::move(artwork));
    }
    return atlas;
}

const Atlas& atlas() {
    static const Atlas kAtlas = readAtlas();
    return kAtlas;
}

}  // namespace

const Sprite* findSprite(std::string_view name) {
    const auto found = atlas().find(name);
    if (found != atlas().end()) return &found->second;
    reportMissingAsset("sprite", name);
    return nullptr;
}

bool hasSprite(std::string_view name) {
    return atlas().contains(name);
}

}  // namespace crumb
