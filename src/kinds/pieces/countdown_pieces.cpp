/*
 * Counts a piece's number down with each move and, when it reaches 0, sends the piece flying off.
 * onPlayerMove() keeps the count in the label itself and calls the kind's onRunOut(), which starts
 * flyOff(); onCompelet() then removes the piece from its cell. A balloon that is destroyed adds
 * moves, while a bomb that runs out ends the level.
 */
#include "kinds/pieces/countdown_pieces.h"

#include "board_engine/stand_in.h"
#include "platform/core/log.h"
#include "platform/draw/label.h"

namespace crumb {
namespace {

constexpr float kFlightSpeed = 15;  // world units a second
constexpr float kBalloonRise = 30;
constexpr float kBombApproach = 15;
constexpr float kBombGrowth = 3;
constexpr int kBalloonMoves = 5;

Label* countdownText(const Node* object) {
    const Node* child = object != nullptr ? object->find("CountDownText") : nullptr;
    return child != nullptr ? child->get<Label>() : nullptr;
}

}  // namespace

void CountdownPiece::onPieceCreated(GamePiece& gp) {
    if (Label* count = countdownText(gp.thisPiece.get())) count->setNumber(wc().BoomMoves);
}

void CountdownPiece::onPlayerMove(Board& board) {
    Label* count = countdownText(board.piece()->thisPiece.get());
    // A piece whose object has no such label has no count, and so does not run out.
    if (count == nullptr) return;
    // Below 0 it goes on counting and does nothing: a level may give a fuse of 0, which never runs out.
    count->setNumber(count->number() - 1);
    // Only the step onto 0 fires. A count of 2 goes to 1, then to 0 and runs out; a move made
    // during the flight takes it to -1 and starts no second flight.
    if (count->number() != 0) return;
    onRunOut(*board.piece());
    gm().unsettle();
}

Routine CountdownPiece::flyOff(PieceRef piece, Vec3 target, float growth) {
    const RunningEffect running{flights_};
    // A stand-in flies, because gravity would pull the piece's own object back whenever the piece falls.
    const Vec3 from = piece->worldPosition();
    const Ref<Node> standIn = getSkin(piece->slotNum)->instantiate(gm().node(), from);
    makeLookAlike(*standIn, *piece->thisPiece);
    piece->hide();

    // The distance sets the time: 30 units at 15 a second take 2 s.
    const float duration = glm::distance(from, target) / kFlightSpeed;
    moveTo(*standIn, target, duration).ease(Ease::InOutSine);
    scaleTo(*standIn, standIn->localScale * Vec3{growth, growth, 1}, duration).ease(Ease::InOutSine);
    co_await seconds(duration);

    standIn->destroy();
    onCompelet(*piece);
}

void CountdownPiece::onCompelet(GamePiece& piece) const {
    // The cell was kept during the flight, so the piece may have become another kind meanwhile,
    // and that one must stay.
    if (piece.is(kind)) piece.removePiece();
    gm().unsettle();
}

void BalloonPiece::BalloonFlyAway(GamePiece& piece) {
    start(flyOff(piece.ref(), {0, piece.worldPosition().y + kBalloonRise, 0}, 1));
}

void BalloonPiece::onPieceDestroyed(GamePiece& /*gp*/, float /*waittime*/) {
    logInfo("--Balloon--onPieceDestroyed------");
    wc().allowedMoves += kBalloonMoves;
    screen().updateMovedLable(wc().movesLeft());
    gm().unsettle();
}

void CountDownBoom::BoomFireEffect(GamePiece& piece) {
    start(flyOff(piece.ref(), {0, 0, piece.worldPosition().z - kBombApproach}, kBombGrowth));
}

void CountDownBoom::onRunOut(GamePiece& piece) {
    BoomFireEffect(piece);
    // Set before gameOver(), so that the reason is in place when the game ends.
    wc().noMoreType = kCountdownRanOut;
    wc().gameOver();
    effects().doAnim(animType::COUNTDOWNBOOM, {0, 0});
}

void CountDownBoom::onPieceDestroyed(GamePiece& gp, float /*waittime*/) {
    effects().doAnim(animType::COUNTDOWNMATCH, gp.master().arrayRef);
    gm().unsettle();
}

PieceDefinition* CountDownBoom::chanceToSpawnThis(Cell /*cell*/) {
    // `||` binds tighter than `?:`, so either condition alone lets the bomb drop.
    return weightedSpawn || wc().canSpawnCountdownBoom() ? this : nullptr;
}

}  // namespace crumb
