/*
 * Turns a kind of effect and a cell into copies of the scene's templates at the right world
 * position. `doAnim` first deals with the kinds that need several copies, no cell, or the look of
 * a piece; the rest go through `templateOf` for what to show and `placeOf` for where. For a kind
 * tied to a cell, a cell off the board shows nothing, so callers need not check it.
 */
#include "level_screen/effects/custom_animations.h"

#include "board_engine/game_manager.h"
#include "level_screen/effects/piece_echo.h"
#include "platform/scene/world.h"

namespace crumb {
namespace {

// `Lifespan` sends copies back to the pool of this same name, so the two must agree.
constexpr auto animPoolName = ZeltUtils::particlePoolName;
/// How far in front of the board a banner stands.
constexpr float kBannerDepth = 10;

void show(const Template& effect, Vec3 position) {
    if (effect) ZeltUtils::spawn(animPoolName, effect, position);
}

void showIfOnBoard(const Template& effect, Cell cell) {
    if (const Board* board = gm().findBoard(cell)) show(effect, board->position);
}

/// A cell that shows board under it: no filler round the drawing, and no gap in it.
bool isBoardAt(Cell cell) {
    const Board* board = gm().findBoard(cell);
    return board && !board->panel.is(PanelKind::Empty) && !board->panel.is(PanelKind::EmptyNoFalling);
}

/// A bomb on the edge of the board blasts only the cells on its side of the edge: its blast leans that way, half a
/// cell, so that it spills less over what stands round the board.
Vec3 bombPlace(const Board& board) {
    Vec3 place = board.position;
    const Cell at = board.arrayRef;
    // Each axis is judged by itself. With board to the right and none to the left, the place moves
    // half the way to the right neighbour; with board on both sides, or on neither, it stays. A
    // corner moves along both axes.
    for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
        const Cell ahead{at.x + step.x, at.y + step.y};
        const Cell behind{at.x - step.x, at.y - step.y};
        const bool inwards = isBoardAt(ahead) && !isBoardAt(behind);
        const bool outwards = isBoardAt(behind) && !isBoardAt(ahead);
        if (inwards || outwards) {
            const Board& next = gm().iBoard(inwards ? ahead : behind);
            place += (next.position - board.position) * 0.5F;
            // Keeps the bomb at its own cell's depth, whatever the neighbour's.
            place.z = board.position.z;
        }
    }
    return place;
}

Vec3 placeOf(animType type, const Board& board) {
    const float front = board.position.z - kBannerDepth;
    if (type == animType::BOMB) return bombPlace(board);
    if (type == animType::COUNTDOWNBOOM) return {0, 0, front};
    // A banner takes the cell's numbers as world coordinates.
    const bool isBanner = type >= animType::COMBONICE && type <= animType::MAGICTIME;
    return isBanner ? Vec3{board.arrayRef.x, board.arrayRef.y, front} : board.position;
}

}  // namespace

void CustomAnimations::doAnim(animType type, Cell cell) {
    // Comes before the lookup below, as it needs no cell.
    if (type == animType::NOMOREMOVES) return showNoMoreMoves();
    // A cross looks up its cells one by one, so that arms beyond the edge drop out singly.
    if (type == animType::ARROWVH || type == animType::ARROWTX) return showCross(cell, type == animType::ARROWTX);

    const Board* board = gm().findBoard(cell);
    if (!board) return;
    if (type == animType::GLOBALDESTROY) return showDestroyed(*board);
    // The pointer tells that the kind is known; whether the scene has set the template is tested
    // in `show`.
    if (const Template* effect = templateOf(type)) show(*effect, placeOf(type, *board));
}

void CustomAnimations::showDestroyed(const Board& board) const {
    // One that a colour bomb has drawn in has died there already.
    if (!PieceDestroyEffect || board.piece()->drawnAway) return;
    Node& effect = ZeltUtils::spawn(animPoolName, PieceDestroyEffect, board.position);
    // A copy from the pool may still look like an earlier piece, so it is dressed anew at every
    // spawn.
    if (auto* echo = effect.get<PieceEcho>()) echo->takeAfter(*board.piece());
}

void CustomAnimations::doAnimAt(animType type, Vec3 position) {
    if (type == animType::SnowMonsterRelease) show(snowMonster_releaseEffect, position);
    if (type == animType::SnowMonsterClearScreen) show(snowMonster_clearScreenEffect, position);
}

void CustomAnimations::showNoMoreMoves() const {
    // A pooled copy is put at the origin; otherwise the copy is made directly in the scene, with
    // no position given.
    if (ZeltUtils::isPooling()) {
        show(noMoreMoves, Vec3{0});
    } else if (noMoreMoves) {
        noMoreMoves.instantiate(world().scene());
    }
}

void CustomAnimations::showCross(Cell cell, bool threeWide) const {
    if (!verticalAnim || !horizontalAnim) return;
    showIfOnBoard(verticalAnim, cell);
    showIfOnBoard(horizontalAnim, cell);
    if (!threeWide) return;
    // Adds a vertical beam on either side and a horizontal one above and below: three and three in
    // all for an inner cell, two and two for a corner.
    for (const int side : {1, -1}) showIfOnBoard(verticalAnim, {cell.x + side, cell.y});
    for (const int side : {1, -1}) showIfOnBoard(horizontalAnim, {cell.x, cell.y + side});
}

const Template* CustomAnimations::templateOf(animType type) const {
    using enum animType;
    // clang-format off
    switch (type) {
        case ARROWH:            return &horizontalAnim;
        case ARROWV:            return &verticalAnim;
        case STAR:              return &starAnim;
        case RAINBOW:           return &rainbowAnim;
        case RAINBOWAFTERGLOW:  return &rainbowAfterglow;
        case BOMB:              return &bombAnim;
        case ARROWTRBL:         return &TRBLAnim;
        case ARROWTLBR:         return &TLBRAnim;
        case ROCKHIT:           return &rockAnim;
        case LOCKHIT:           return &lockAnim;
        case ICEHIT:            return &iceAnim;
        case SHADEHIT:          return &shadedAnim;
        case CONVERTSPEC:       return &convertingAnim;
        case TREASURECOLLECTED: return &treasureCollectedAnim;
        case COMBONICE:         return &combo_nice;
        case COMBOGREAT:        return &combo_great;
        case COMBOEXCELLENT:    return &combo_excellent;
        case COMBOAMAZING:      return &combo_amazing;
        case MAGICTIME:         return &magic_time;
        case COUNTDOWNBOOM:     return &CountDownBoom;
        case COUNTDOWNMATCH:    return &CountDownBoom_match;
        case RANDOMMONSTERDEAD: return &randomMonster_dead;
        case HECHENG:           return &hecheng_effect;
        case LANSE:             return &piece_lanse;
        case HUANGSE:           return &piece_huangse;
        case LVSE:              return &piece_lvse;
        case HONGSE:            return &piece_hongse;
        case HESE:              return &piece_hese;
        case ZISE:              return &piece_zise;
        case WEIHUAPOSUI:       return &plane_weihua;
        case BINGSANPOSUI:      return &plane_bingshan;
        case SHITOUPOSUI:       return &plane_shitouposui;
        case ZHALAN:            return &plane_zhalan;
        case YINSEPOSUI:        return &plane_yinseposui;
        // Also covers the kinds that `doAnim` handles before it asks, and those of `doAnimAt`.
        default:                return nullptr;
    }
    // clang-format on
}

}  // namespace crumb
