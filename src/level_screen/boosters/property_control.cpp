/*
 * Carries out the five boosters. The public methods test the stock and pass on to a private one
 * that spends one booster, plays the sound and works on the board. All but the shuffle hold the
 * board's input when they spend, and each of those must later call `reopenInput`, which raises
 * `PropertyBoom::PropertyUse`, or swaps stay closed. The hammer, car and snowman run on timers in
 * routines, kept in step with the figures' tweens through shared durations.
 */
#include "level_screen/boosters/property_control.h"

#include <algorithm>

#include "level_screen/boosters/booster_reach.h"
#include "level_screen/boosters/booster_table.h"
#include "level_screen/boosters/property_boom.h"
#include "level_screen/game_ui_manager.h"
#include "platform/core/game_time.h"
#include "platform/core/random.h"
#include "platform/motion/tween.h"

namespace crumb {
namespace {

// From one cell to the next.
constexpr float move_time_lucar = 0.2F;
constexpr float move_time_snowman = 0.3F;

/// In a line, each cell scores this much more than the one before.
constexpr int kCellScore = 10;

constexpr float kHammerReach = 3.002666F;
constexpr float kWindUpSeconds = 0.2F;
constexpr float kStrikeSeconds = 0.05F;
constexpr float kWoundUpAngle = -90.66522F;
constexpr float kStruckAngle = 84.9238F;
constexpr float kReboundAngle = -25;
constexpr Vec2 kCarLift{0, 1.5F};
/// The burst for the colours that have none of their own.
constexpr int kOtherColourBurst = 4;

bool inStock(int tag) {
    // `findBooster` gives null for tags outside 1 to 5, so just the table's own tags may be
    // passed.
    return *findBooster(tag)->count > 0;
}

void reopenInput() {
    PropertyBoom::PropertyUse = true;
}

/// The templates take themselves away.
void createEffect(const Template& effect, const Board& cell) {
    Node& particles = ZeltUtils::spawn(ZeltUtils::particlePoolName, effect, gm().node());
    particles.setPosition({Vec2{cell.position}, particles.position().z});
}

void smash(Board& cell) {
    if (cell.holdsLollipop()) {
        cell.SplashDamage();
    } else {
        gm().destroyInTime(cell.arrayRef, 0, kCellScore);
    }
}

bool showsPiece(const Board* cell) {
    return cell->isFilled() && cell->piece()->thisPiece;
}

float secondsToReach(int cellsAway, float stepSeconds) {
    return static_cast<float>(cellsAway) * stepSeconds;
}

// Counted from the highest row down: on a board 9 high, y = 8 is reached at 0 seconds and y = 0 at
// 8 * 0.3 = 2.4.
float snowmanReaches(const Board& cell) {
    return secondsToReach(gm().boardHeight - 1 - cell.arrayRef.y, move_time_snowman);
}

void travel(Node& figure, Vec2 begin, Vec2 end, float duration, std::function<void()> onArrival) {
    // Stops an earlier trip, so that its tween can't pull the figure away from the new start.
    figure.cancelTweens();
    figure.setPosition({begin, 0});
    figure.setActive(true);
    moveTo(figure, Vec3{end, 0}, duration).then(std::move(onArrival));
}

Routine lucarEnd(float move_time) {
    co_await seconds(move_time);
    reopenInput();
}

}  // namespace

void PropertyControl::onStart() {
    playerData().addConin_Count(0);
    gum->changeCoinNumLabel();
}

void PropertyControl::spend(int tag) {
    findBooster(tag)->add(-1);
    gum->changePropertystatus(tag);
}

void PropertyControl::spendAndCloseInput(int tag) {
    spend(tag);
    gm().hold(InputHold::Booster);
}

void PropertyControl::ReFresh() {
    if (inStock(kRefreshTag)) RefreshNotBuy();
}

void PropertyControl::BoomOne(Cell cell) {
    if (inStock(kOneCellTag)) OneNotBuy(cell);
}

void PropertyControl::BoomNine(Cell cell) {
    if (inStock(kAreaTag)) NineNotBuy(cell);
}

void PropertyControl::BoomHorizontal(int row) {
    if (inStock(kRowTag)) HorizontalNotBuy(row);
}

void PropertyControl::BoomVertical(int column) {
    if (inStock(kColumnTag)) VerticalBuy(column);
}

void PropertyControl::RefreshNotBuy() {
    sounds().game_prop1.play();
    spend(kRefreshTag);
    gm().property_refreash();
}

void PropertyControl::OneNotBuy(Cell cell) {
    spendAndCloseInput(kOneCellTag);
    swingHammer(gm().iBoard(cell));
    start(oneAnimation(&gm().iBoard(cell)));
    sounds().game_prop2.play();
}

void PropertyControl::swingHammer(const Board& cell) {
    Node& hammer = *one_moban;
    hammer.cancelTweens();
    hammer.setPosition({cell.position.x + kHammerReach, cell.position.y, hammer.position().z});
    hammer.alpha = 1;
    hammer.angle = 0;
    hammer.setActive(true);
    rotateTo(hammer, kWoundUpAngle, kWindUpSeconds).ease(Ease::OutQuad);
    // Both turns are started together; the delay holds the strike back until the wind-up is over,
    // so the blow lands after 0.25 seconds.
    rotateTo(hammer, kStruckAngle, kStrikeSeconds).delay(kWindUpSeconds).then(*this, [this] { oneAnimationFinish(); });
}

void PropertyControl::oneAnimationFinish() {
    Node& hammer = *one_moban;
    rotateTo(hammer, kReboundAngle, 0.2F).ease(Ease::InQuad);
    fadeTo(hammer, 0, 1.2F).then(*this, [this] { oneAnimationAlpuhFinish(); });
}

Routine PropertyControl::oneAnimation(Board* cell) {
    // The same 0.25 seconds as the swing: change the two constants, not this sum, to keep the hit
    // on the blow.
    co_await seconds(kWindUpSeconds + kStrikeSeconds);
    createEffect(effect_mobang, *cell);
    smash(*cell);
    reopenInput();
}

void PropertyControl::NineNotBuy(Cell cell) {
    spendAndCloseInput(kAreaTag);
    for (Board* hit : cellsAround(cell)) smash(*hit);
    reopenInput();
    createEffect(effect_nine, gm().iBoard(cell));
    sounds().game_prop3.play();
}

void PropertyControl::HorizontalNotBuy(int row) {
    const std::vector<Board*> road = cellsOfRow(row);
    const float driveSeconds = secondsToReach(gm().boardWidth - 1, move_time_lucar);
    // Skipped cells take up driving time but don't raise the score: if x = 0 and x = 3 are the
    // first hits, they are reached at 0 and 0.6 seconds and score 10 and 20.
    int hits = 0;
    for (const Board* cell : road) {
        if (!cell->isFilled() || cell->panel.is(PanelKind::Empty)) continue;
        const float reached = secondsToReach(cell->arrayRef.x, move_time_lucar);
        gm().destroyInTimeHorizontal(cell->arrayRef, driveSeconds, reached, kCellScore * ++hits);
    }
    // Spending waits until a hit is certain, so a row with nothing to hit costs no stock and
    // leaves the input open.
    if (hits == 0) return;
    spendAndCloseInput(kRowTag);
    Animation_lucar(road.front()->position, road.back()->position, driveSeconds);
    sounds().game_prop4.play();
}

void PropertyControl::Animation_lucar(Vec2 begin, Vec2 end, float move_time) {
    travel(*animation_lucar, begin + kCarLift, end + kCarLift, move_time, [this] { desteoryLucar(); });
    // The input reopens by its own timer of the same length as the drive, not by the tween's
    // arrival.
    start(lucarEnd(move_time));
}

void PropertyControl::VerticalBuy(int column) {
    const std::vector<Board*> slope = cellsOfColumn(column);
    if (std::ranges::none_of(slope, showsPiece)) return;
    const float walkSeconds = snowmanReaches(*slope.back());
    for (Board* cell : slope) {
        if (showsPiece(cell)) start(show_snow_road(cell, snowmanReaches(*cell), walkSeconds));
    }
    // Second pass over the column. On a board 9 high the walk takes 2.4 seconds; a piece at y = 6
    // is turned at 0.6 and goes at 2.4 + 0.6 = 3.0, just as its snow has melted, and the input
    // reopens at 4.8.
    start(show_snow_Allroad(column, walkSeconds));
    spendAndCloseInput(kColumnTag);
    AniMation_snowman(slope.front()->position, slope.back()->position, walkSeconds);
    sounds().game_prop5.play();
}

void PropertyControl::AniMation_snowman(Vec2 begin, Vec2 end, float move_time) {
    travel(*animation_snowman, begin, end, move_time, [this] { desteorySnowman(); });
}

Routine PropertyControl::show_snow_road(Board* cell, float delay, float meltSeconds) {
    co_await seconds(delay);
    // The piece may have gone during the wait, and then there is nothing to turn.
    if (!showsPiece(cell)) co_return;
    const int slot = cell->piece()->slotNum;
    cell->reset(gm().pieceKind(playRandom().range(0, 2) == 0 ? PieceKind::Horizontal : PieceKind::Vertical), slot);
    createEffect(effect_snow.at(slot < kEverydayColours ? slot : kOtherColourBurst), *cell);

    const Ref<Node> piece = cell->piece()->thisPiece;
    if (!piece) co_return;
    const Ref<Node> snow = snow_road.instantiate(node(), Vec3{cell->position.x, cell->position.y + 0.5F, 5});
    ZeltUtils::autoScale(*snow);
    snow->setParent(*piece);
    // A piece that goes back to its pool must not take the snow along.
    for (float age = 0; piece && age < meltSeconds; age += gameTime().delta) {
        snow->alpha = 1 - age / meltSeconds;
        co_await nextFrame();
    }
    // The snow hangs on the piece, so it may already be gone with it.
    if (snow) snow->destroy();
}

Routine PropertyControl::show_snow_Allroad(int column, float walkSeconds) {
    co_await seconds(walkSeconds);
    int hits = 0;
    // The pieces are looked up afresh, since the column may have changed during the walk; the
    // score climbs by 10 for each one found.
    for (const Board* cell : cellsOfColumn(column)) {
        if (showsPiece(cell)) gm().destroyInTime(cell->arrayRef, snowmanReaches(*cell), kCellScore * ++hits);
    }
    co_await seconds(walkSeconds);
    reopenInput();
}

}  // namespace crumb
