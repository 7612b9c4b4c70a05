// The steps that bring a piece to an empty cell: falling, entering at the edge, or appearing in place.
#include <algorithm>

#include "board_engine/game_manager.h"
#include "board_engine/supply.h"
#include "platform/core/random.h"

namespace crumb {
namespace {

constexpr float kBounceSeconds = 0.1F;
constexpr float kDropSoundGapSeconds = 2;
constexpr float kMonsterGrowSeconds = 0.1F;
constexpr int kMonsterRow = 1;

/// One cell in the falling direction.
Vec3 gravityVector(const GameManager& gm) {
    constexpr std::array<Vec2, 4> kSteps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    return {kSteps[static_cast<size_t>(gm.currentGravity)] * gm.size, 0};
}

/// How far a landing piece swings past its cell.
Vec3 getVectorEffect(const GameManager& gm) {
    constexpr std::array kDamping{2.5F, 1.F, 3.F, 3.F};
    return gravityVector(gm) * 0.35F / kDamping[static_cast<size_t>(gm.currentGravity)];
}

/// The first kind that offers itself for the cell, or null.
PieceDefinition* findVolunteer(const GameManager& gm, Cell cell) {
    for (PieceDefinition* kind : gm.pieceTypes) {
        if (PieceDefinition* offer = kind->chanceToSpawnThis(cell)) return offer;
    }
    return nullptr;
}

}  // namespace

Routine GameManager::movePieces(Board* target) {
    if (delayedGravity && target->mustWait) co_await seconds(gravityDelayTime);
    target->isBeingDelayed = target->mustWait = false;
    // While it waited, a portal may have filled the cell or a layer closed it.
    if (!target->replacementNeeded()) co_return;

    const bool slanted = isHexagon() && (currentGravity == Gravity::LEFT || currentGravity == Gravity::RIGHT);
    const auto supply = findSupply(*target, slanted && playRandom().range(0, 2) == 0);
    if (!supply) co_return;
    if (!supply->source) {
        co_await spawnNew(target);
        co_return;
    }
    supply->target->takePieceFrom(*supply->source);
    start(animateMove(supply->target));
    dropPieces(supply->source->arrayRef);
}

float GameManager::fallTime(int distance) const {
    return gravityDropSpeed / static_cast<float>(acceleratedVelocity ? std::max(distance, 1) : 1);
}

Routine GameManager::animateMove(Board* target) {
    target->isFalling = true;
    const int distance = countBlockedUnfilled(target->arrayRef, false);
    target->applyTweening(fallTime(distance));
    co_await seconds(fallTime(distance));

    if (arrive(*target, distance, 0) && drop_sound_play_time_ >= kDropSoundGapSeconds) {
        audioScript->DropSoundFx.play();
        drop_sound_play_time_ = 0;
    }
}

Routine GameManager::spawnNew(Board* target) {
    pieceMoved();
    unsettle();
    target->isFalling = true;
    const int distance = countBlockedUnfilled(target->arrayRef, false);
    PieceDefinition* volunteer = findVolunteer(*this, target->arrayRef);
    PieceDefinition& kind = volunteer ? *volunteer : pieceKind(PieceKind::Normal);
    target->spawnNew(kind, gravityVector(*this), fallTime(distance), kind.skinToUseDuringSpawn(target->arrayRef));
    // Pieces enter through holes above the board too, which show the scenery.
    const Board* firstTile = target;
    int hops = 0;
    while (!firstTile->pnd().hasStartingPiece) {
        const Board* next = firstTile->boardEnumToReference(fallingDirection(currentGravity));
        if (!next) break;
        firstTile = next;
        ++hops;
    }
    target->enterThroughEdge(*firstTile, Vec2{gravityVector(*this)}, fallTime(distance) * static_cast<float>(hops + 1));
    // Nothing shows on the way through them, so the first tile would stand empty for a while.
    if (hops > 0) target->placePiece();
    // The piece is free to go on while it is still moving in, so a column fills in one stream.
    co_await nextFrame();

    if (arrive(*target, distance, fallTime(distance))) audioScript->DropSoundFx.play();
    if (!target->isFalling) SpawMonster();
}

bool GameManager::arrive(Board& cell, int distance, float bounceDelay) {
    cell.isFalling = false;
    cell.isActive = true;
    unsettle();
    if (distance > 0) {
        if (const Board* next = cell.boardEnumToReference(fallingDirection(currentGravity))) dropPieces(next->arrayRef);
        return false;
    }
    cell.mustWait = true;
    if (pieceDropExtraEffect) cell.applyTweeningAfterEffects(kBounceSeconds, getVectorEffect(*this), bounceDelay);
    return true;
}

Routine GameManager::appearModePieces(Board* target) {
    target->isFalling = true;
    co_await seconds(appearModeDelay);
    // The release of the piece that was destroyed here lets go of the cell meanwhile; the new one is not yet in play.
    target->isFalling = true;
    // Holes and portal mouths only pass pieces on, and here nothing falls.
    if (target->pnd().hasStartingPiece && !target->isFilled()) {
        PieceDefinition* kind = findVolunteer(*this, target->arrayRef);
        const int slot = kind ? kind->skinToUseDuringSpawn(target->arrayRef) : ranType();
        target->spawnNewAppear(kind ? *kind : pieceKind(PieceKind::Normal), appearModeSpeed, slot);
        co_await seconds(appearModeSpeed);
    }
    target->isFalling = target->isBeingDelayed = false;
    target->isActive = true;
    unsettle();
}

void GameManager::SpawMonster() {
    if (!rules->canSpawnUpMonster()) return;
    std::vector<Board*> places;
    for (int x = 1; x <= std::max(boardWidth - 2, 1); ++x) {
        Board* cell = findBoard({x, kMonsterRow});
        // It takes the place of the piece there, and a level never gets another lollipop.
        if (cell && cell->panel.is(PanelKind::Basic) && !cell->holdsLollipop()) places.push_back(cell);
    }
    const std::vector<int> colours = rules->upMonsterColours();
    if (places.empty() || colours.empty()) return;

    Board& place = *playRandom().pick(places);
    const int colour = playRandom().pick(colours);
    if (place.holds(PieceKind::MoveUpMonster)) return;
    // A matched piece holds its cell while it fades, and a special just made of it is the player's to keep.
    if (place.isFalling) return;
    place.spawnNewAppear(pieceKind(PieceKind::MoveUpMonster), kMonsterGrowSeconds, colour);
}

}  // namespace crumb
