// The templates of the tiles, the cell layers and the walls.

#include <algorithm>
#include <utility>

#include "platform/draw/painter.h"
#include "scenes/level/board_art.h"
#include "scenes/level/board_style.h"

namespace crumb {
namespace {

constexpr int kBorderCodes = 44;
constexpr float kSlateTurnSeconds = 0.6F;

/// Makes skins from square art, which has to shrink to stay inside a hexagon.
class SkinMaker {
public:
    // On a hexagon board the frame is 64 / 0.74, about 86.5 points, so a picture 64 points wide
    // fills only 74 percent of it.
    explicit SkinMaker(bool hexagon) : frame_(hexagon ? kCellPoints / 0.74F : kCellPoints) {}

    Template still(const std::string& sprite) const {
        // The frame and the sprite name are copied into the closure, so a template stays valid
        // after its SkinMaker is gone, as happens to the local one in dressCells.
        return {sprite, [frame = frame_, sprite](Node& layer) {
                    // Two images share the layer: the first has only the frame's size, the second
                    // only the sprite, so the frame can be larger than the picture.
                    layer.add<Image>().size = Vec2{frame};
                    layer.add<Image>(sprite);
                }};
    }

    /// The first clip plays. All of them move the child "body", which carries the animator and stands on its feet.
    Template lively(const std::string& sprite, std::vector<Clip> clips) const {
        // `clips` must not be empty, since its front names the clip to play. The closure keeps the
        // list, so the template can build more than one layer.
        return {sprite, [frame = frame_, sprite, clips = std::move(clips)](Node& layer) {
                    layer.add<Image>().size = Vec2{frame};
                    // The body is placed 28 points down and its picture 28 points up again, which
                    // leaves the picture centred while scaling keeps its feet in place.
                    auto& animator = addPart(layer, "body", sprite, -kFeet, kFeet).add<Animator>();
                    for (const Clip& clip : clips) animator.add(clip);
                    animator.play(clips.front().name);
                }};
    }

    /// The sprites `prefix` 1 to `count`.
    std::vector<Template> numbered(const std::string& prefix, int count) const {
        std::vector<Template> skins;
        // Sprite numbers start at 1 and indices at 0, so "rock_3" ends up at index 2.
        for (int number = 1; number <= count; ++number) skins.push_back(still(prefix + std::to_string(number)));
        return skins;
    }

private:
    static constexpr Vec2 kFeet{0, 28};

    float frame_;
};

/// For art that has the shape of its cell already.
const SkinMaker kAsDrawn{false};

/// The crust around a hexagon board, whose filler cells cannot draw it: two larger hexagons behind every outer cell.
class HexagonRim final : public Component {
private:
    void onStart() override {
        // Only the kind Empty counts as unplayed; a hole of another kind is treated like a played
        // cell.
        const auto isPlayed = [](const Board* cell) { return cell->pnd().kind != PanelKind::Empty; };
        for (const Board* cell : gm().board) {
            const auto& around = cell->allNeighbourBoards;
            // A cell at the edge of the grid has fewer than six neighbours and so is an outer
            // cell, even if all of those are played.
            const bool enclosed = around.size() == 6 && std::ranges::all_of(around, isPlayed);
            if (isPlayed(cell) && !enclosed) outerCells_.emplace_back(cell->localPos);
        }
        laid_ = true;
    }

    // Reports a change once after onStart has collected the cells, and false from then on, because
    // the rim does not change afterwards.
    bool lookChanged() override { return std::exchange(laid_, false); }

    void onDraw(Painter& painter) const override {
        // The layers form the outer loop so that the whole rim is painted before any crust. Going
        // cell by cell would lay one cell's rim over its neighbour's crust.
        for (const Sprite* sprite : layers_) {
            // Each hexagon measures 4 * 1.48 = 5.92 units, which reaches 0.96 beyond a cell's
            // side.
            for (const Vec2 centre : outerCells_) painter.sprite(*sprite, centre, Vec2{kCellUnits * 1.48F});
        }
    }

    std::array<const Sprite*, 2> layers_{findSprite("board/tiles/hex_rim"), findSprite("board/tiles/hex_crust")};
    std::vector<Vec2> outerCells_;
    bool laid_ = false;
};

/// A code that stands for no border has an empty picture.
std::vector<Template> borders() {
    std::vector<Template> skins;
    for (int code = 1; code <= kBorderCodes; ++code) {
        const std::string sprite = "board/border/" + std::to_string(code);
        // A code without a sprite still gets a template, so that code n stays at index n - 1.
        skins.emplace_back(sprite, [shown = hasSprite(sprite) ? sprite : ""](Node& border) {
            border.add<Image>(shown, Vec2{kCellPoints});
        });
    }
    return skins;
}

// The width reaches 0 halfway, after 0.3 seconds, and the sprite changes at that same moment, so
// the swap is not seen. If one of the two keys moves, the other has to follow. The empty path
// means the node that carries the animator.
Clip slateTurn(std::string name, std::string from, std::string to) {
    return Clip{std::move(name), kSlateTurnSeconds}
        .scale("", {{0, {1, 1}}, {0.5F, {0, 1.1F}, Ease::InQuad}, {1, {1, 1}, Ease::OutBack}})
        .sprites("", {{0, std::move(from)}, {0.5F, std::move(to)}});
}

std::vector<Clip> slateClips() {
    const std::string up = "board/tiles/slate_up_";
    const std::string down = "board/tiles/slate_down_";
    std::vector<Clip> clips;
    // Each status gives two clips: "LAN" shows slate_up_blue and "LAN 1" shows slate_down_blue.
    // "LAN" comes first in the list, so it is the one that lively() plays at the start, and it
    // matches the sprite that dressCells gives the slate.
    for (const auto& [status, colour] : {std::pair{"LAN", "blue"}, {"HUANG", "yellow"}, {"HONG", "red"}}) {
        clips.push_back(Clip{status, 0.1F}.sprites("", {{0, up + colour}}));
        clips.push_back(Clip{std::string{status} + " 1", 0.1F}.sprites("", {{0, down + colour}}));
    }
    clips.push_back(slateTurn("shiban_1", up + "red", down + "blue"));
    clips.push_back(slateTurn("shiban_2", down + "red", up + "blue"));
    return clips;
}

// The name has to stay "idle", because the landing and spitting clips hand over to it by that
// name.
Clip breathing(float seconds) {
    return swelling("idle", "", seconds, {1.03F, 0.96F});
}

/// A creature lands with a squash whenever its skin appears: after a step, a hit or a growth.
std::vector<Clip> landingThenBreathing(float seconds) {
    // The landing must come first, since lively() plays the front clip when it builds a skin.
    return {Clip{"land", 0.45F}.scale("", {{0, {1.15F, 0.8F}}, {1, {1, 1}, Ease::OutElastic}}).thenPlay("idle"),
            breathing(seconds)};
}

// This clip stands behind the breathing one in the octopus's list, so it does not play on its own
// and has to be started by name.
Clip spitting() {
    return Clip{"Shifa", 0.7F}
        .scale("", {{0, {1, 1}}, {0.25F, {1.2F, 0.75F}}, {0.45F, {0.85F, 1.25F}}, {1, {1, 1}, Ease::OutElastic}})
        .thenPlay("idle");
}

void dressFloor(LevelScene& scene) {
    scene.vm.defaultSquareBackPanel = {kAsDrawn.still("board/tiles/light"), kAsDrawn.still("board/tiles/dark")};
    scene.vm.defaultHexBackPanel = kAsDrawn.still("board/tiles/hex");
    PanelDefinition& filler = scene.gm.panelKind(PanelKind::Empty);
    PanelDefinition& shade = scene.gm.panelKind(PanelKind::Shaded);
    if (scene.gm.isHexagon()) {
        // The filler cells draw nothing here; the rim node below paints the crust for the whole
        // board instead.
        filler.hasNoSkin = true;
        shade.skin = kAsDrawn.numbered("board/tiles/hex_ice_", 3);
        constexpr float kBehindTiles = 16;
        Node& rim = scene.levelObject.addChild("rim");
        rim.localPosition.z = kBehindTiles;
        rim.add<HexagonRim>();
    } else {
        filler.skin = borders();
        shade.skin = kAsDrawn.numbered("board/tiles/ice_", 3);
    }
}

}  // namespace

void dressCells(LevelScene& scene) {
    using enum PanelKind;
    const SkinMaker make{scene.gm.isHexagon()};
    // The written reference type matters: a plain deduced return would copy the list, and the
    // assignments below would be lost with the copy.
    const auto skinOf = [&scene](PanelKind kind) -> std::vector<Template>& { return scene.gm.panelKind(kind).skin; };

    dressFloor(scene);
    // The crust runs around this hole as around a played cell, so it is plugged with basketwork.
    scene.gm.panelKind(EmptyNoFalling).hasNoSkin = false;
    skinOf(EmptyNoFalling) = {make.still("board/tiles/wicker")};
    skinOf(ConveyorRight) = {make.still("board/tiles/belt_right")};
    skinOf(ConveyorLeft) = {make.still("board/tiles/belt_left")};
    skinOf(FlipSlate) = {make.lively("board/tiles/slate_up_blue", slateClips())};

    skinOf(Block) = {make.still("board/cells/tin")};
    skinOf(Rock) = make.numbered("board/cells/rock_", 3);
    skinOf(Jelly) = make.numbered("board/cells/jelly_", 3);
    skinOf(Frost) = make.numbered("board/cells/lattice_", 3);
    skinOf(Locked) = make.numbered("board/cells/lock_", 3);
    skinOf(Chocolate) = make.numbered("board/cells/chocolate_", 3);
    skinOf(SnowMonster) = make.numbered("board/cells/cover_", 4);
    skinOf(Flowerpot) = {make.still("board/cells/flowerpot")};
    skinOf(Flower) = make.numbered("board/cells/vine_", 2);
    for (size_t slot = 0; slot < kColourSlots; ++slot) {
        // The index of a skin is its colour slot. That holds as long as the list is empty before
        // the loop, so this must not run twice on the same definitions.
        skinOf(ColorJelly).push_back(make.still(inColour("board/cells/pudding_", slot)));
    }

    skinOf(ChristmasTree) = {make.lively("board/cells/cake_1", landingThenBreathing(0.7F)),
                             make.lively("board/cells/cake_2", landingThenBreathing(2.4F)),
                             make.still("board/cells/cake_3")};
    // The penguin takes the first two places so that the bread guy stays at index 2.
    const Template penguin = make.lively("board/cells/penguin", landingThenBreathing(0.9F));
    skinOf(RandomMonster) = {penguin, penguin, make.lively("board/cells/bread_guy", landingThenBreathing(1.8F))};
    skinOf(Octopus) = {make.lively("board/cells/octopus", {breathing(2.2F), spitting()})};

    skinOf(PortalA) = make.numbered("board/cells/portal_in_", 4);
    skinOf(PortalB) = make.numbered("board/cells/portal_out_", 4);
    skinOf(PortalAA) = {make.still("board/cells/hoop_in")};
    skinOf(PortalBB) = {make.still("board/cells/hoop_out")};
    skinOf(ATemplate) = {make.still("board/template")};

    scene.gm.wallKind(WallKind::Wall).skin = {kAsDrawn.still("board/props/wall")};
}

}  // namespace crumb
