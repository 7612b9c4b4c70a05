// The templates of every piece kind. A piece is fitted to its cell by the picture on its root.

#include "scenes/kit/text.h"
#include "scenes/level/board_art.h"
#include "scenes/level/board_style.h"

namespace crumb {
namespace {

using PieceSkinMaker = std::function<Template(const std::string& sprite)>;

// The sprite is captured by value because the template runs its builder later, once for each
// piece. Its path also serves as the template's name.
Template still(const std::string& sprite) {
    return {sprite, [sprite](Node& piece) { piece.add<Image>(sprite); }};
}

/// The board moves and scales the root, so the motion is on a child, and the root only says how large it is.
Node& addLivelyBody(Node& piece, const std::string& sprite, const Clip& motion) {
    // Carries a size but no sprite: fitting goes by this invisible picture, so the pulsing of the
    // body does not affect it.
    piece.add<Image>().size = Vec2{kCellPoints};
    // The clips address this child by the name "body", so a motion meant for `lively` has to use
    // that path.
    Node& body = addPart(piece, "body", sprite, {0, 0});
    piece.add<Animator>().add(motion).play(motion.name);
    return body;
}

// Works in two steps: the clip gives a maker, and the maker gives a template for each sprite. That
// lets `inEveryColour` use one motion for a whole set of colours.
PieceSkinMaker lively(Clip motion) {
    return [motion = std::move(motion)](const std::string& sprite) {
        return Template{sprite, [sprite, motion](Node& piece) { addLivelyBody(piece, sprite, motion); }};
    };
}

PieceSkinMaker pulsing(float seconds, Vec2 swollen) {
    return lively(swelling("idle", "body", seconds, swollen));
}

/// With a number on the dial that the art leaves free at `dial`.
PieceSkinMaker counting(Vec2 dial) {
    // `dial` is a place on the picture, and it differs between the drawings: the countdown pieces
    // have theirs slightly below the middle, the balloons above it.
    return [dial](const std::string& sprite) {
        return Template{sprite, [sprite, dial](Node& piece) {
                            piece.add<Image>(sprite);
                            kit::label(piece, "CountDownText", "", dial, kit::plum(23, {25, 30}));
                        }};
    };
}

// The index in the result is the colour slot, so the order must not be changed. The prefix is
// completed by the colour, which is why some end in an underscore and "board/treats/" in a slash.
std::vector<Template> inEveryColour(std::string_view prefix, const PieceSkinMaker& make = still) {
    std::vector<Template> skins;
    for (size_t slot = 0; slot < kColourSlots; ++slot) skins.push_back(make(inColour(prefix, slot)));
    return skins;
}

Clip heartbeat() {
    // Two beats, the second weaker, then rest from 0.55 on. It ends at the size it began with, so
    // the loop has no jump.
    return Clip{"idle", 1.3F}.looped().scale(
        "body", {{0, {1, 1}}, {0.12F, {1.12F, 1.12F}}, {0.24F, {1, 1}}, {0.36F, {1.08F, 1.08F}}, {0.55F, {1, 1}}});
}

Clip scuttle() {
    // Two small hops of 2 points, both leaning left, then a pause until the loop starts again.
    return Clip{"idle", 1.8F}.looped().move(
        "body", {{0, {0, 0}}, {0.1F, {-1, 2}}, {0.2F, {1, 0}}, {0.3F, {-1, 2}}, {0.4F, {0, 0}}});
}

}  // namespace

void dressPieces(GameManager& gm) {
    using enum PieceKind;
    // The return type is spelled out to give a reference. Without it the lambda would return a
    // copy, and the assignments below would never reach the kinds.
    const auto skinOf = [&gm](PieceKind kind) -> std::vector<Template>& { return gm.pieceKind(kind).skin; };

    skinOf(Normal) = inEveryColour("board/treats/");
    // On a hexagon board this kind wears the diagonal pictures; the others look the same on both
    // boards.
    skinOf(Horizontal) =
        inEveryColour(gm.isHexagon() ? "board/specials/diagonal_" : "board/specials/row_", pulsing(1, {1.1F, 0.98F}));
    skinOf(Vertical) = inEveryColour("board/specials/column_", pulsing(1, {0.98F, 1.1F}));
    skinOf(Bomb) = inEveryColour("board/specials/bomb_", pulsing(0.8F, {1.1F, 1.1F}));
    // A single skin without colours: the maker is called on the spot with its one sprite.
    skinOf(SpecialFive) = {lively(heartbeat())("board/pieces/heart_cake")};
    skinOf(SpecialSix) = {lively(Clip{"idle", 1.6F}.looped().angle("body", {{0, -10}, {0.5F, 10}, {1, -10}}))(
        "board/pieces/rainbow_swirl")};

    // Here the index stands for a sort of biscuit and not for a colour slot.
    skinOf(Treasure) = {still("board/pieces/biscuit_chip"), still("board/pieces/biscuit_butter"),
                        still("board/pieces/biscuit_jam"), still("board/pieces/biscuit_ginger")};
    skinOf(Lollipop) = {still("board/pieces/lollipop")};
    skinOf(Lollipop2) = {still("board/pieces/lollipop_wrapped")};
    skinOf(SilverCoin) = {still("board/pieces/silver_coin")};

    // One clip is built and copied into the template of every colour.
    skinOf(MoveUpMonster) = inEveryColour("board/carriers/ladybug_", lively(scuttle()));
    skinOf(CountDownBoom) = inEveryColour("board/carriers/countdown_", counting({-1, -4}));
    skinOf(Balloon) = inEveryColour("board/carriers/balloon_", counting({0, 7}));
    skinOf(PopOff) = inEveryColour("board/carriers/pop_off_");
    skinOf(PopOn) = inEveryColour("board/carriers/pop_on_");
    skinOf(Coni) = inEveryColour("board/carriers/coin_");
    skinOf(CrystalBall) = inEveryColour("board/carriers/crystal_");
}

}  // namespace crumb
