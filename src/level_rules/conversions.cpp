// Turning a random piece into a special: for a pet's skill, and for what is left of a won level's limit.
#include "board_engine/chance.h"
#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "platform/core/random.h"
#include "platform/scene/camera.h"

namespace crumb {
namespace {

// Turns one randomly chosen piece into a special where it lies. `getRandomBoard` chooses the cell,
// `convertRandomPiece` changes its piece with sound and effect, and the public methods differ in
// the kind they ask for. The pet methods leave the cell in `selected_temp`, which becomes null
// when no piece suited, while `randomSpecialABoard` sends a spark to it.
constexpr float kSparkScale = 0.8F;
constexpr float kSparkSpeed = 3;

Board* anyCell(const GameManager& gm, auto suits) {
    std::vector<Board*> cells = gm.board;
    // Filters a copy, so the board's own list stays whole. `isFilled` is asked first because
    // `suits` gets the dereferenced definition.
    std::erase_if(cells, [&](const Board* cell) { return !cell->isFilled() || !suits(*cell->pd()); });
    return cells.empty() ? nullptr : playRandom().pick(cells);
}

}  // namespace

Board* WinningConditions::getRandomBoard() const {
    Board* plain = anyCell(*gm, [](const PieceDefinition& pd) { return pd.kind == PieceKind::Normal; });
    // Other kinds that are not special are considered only when no normal piece is left.
    return plain ? plain : anyCell(*gm, [](const PieceDefinition& pd) { return !pd.isSpecial; });
}

Board* WinningConditions::convertRandomPiece(PieceKind kind) {
    Board* cell = getRandomBoard();
    if (!cell) return nullptr;
    sounds().convertingSpecialFx.play();
    effects().doAnim(animType::CONVERTSPEC, cell->arrayRef);
    // A `SpecialFive` gets slot 0, and the others keep the slot of the piece they replace.
    cell->convertToSpecialNoDestroy(gm->pieceKind(kind), kind == PieceKind::SpecialFive ? 0 : cell->piece()->slotNum);
    return cell;
}

void WinningConditions::PetrandomSpecialABoard() {
    selected_temp = convertRandomPiece(eitherLinePiece());
}

void WinningConditions::PetrandomSpecialABoard_Bomb() {
    selected_temp = convertRandomPiece(PieceKind::Bomb);
}

void WinningConditions::PetrandomSpecialABoard_Wipe() {
    selected_temp = convertRandomPiece(PieceKind::SpecialFive);
}

void WinningConditions::randomSpecialABoard() {
    // Both flags change even if no piece can be converted.
    CanDropCoin = true;
    CanPopLeftSteps = false;
    if (const Board* cell = convertRandomPiece(eitherLinePiece())) popEffectToPiece(*cell);
}

void WinningConditions::popEffectToPiece(const Board& bd) {
    // Without a template or a starting node the conversion stands, just without a spark.
    if (!popEffect || !popEffectOrigin) return;
    Node& spark = popEffect.instantiate(*popEffectOrigin).scaled(kSparkScale);
    const Vec3 target = betweenLayers(bd.position, Layer::Main, Layer::Interface);
    const auto destroySprite = [&spark] { spark.destroy(); };
    moveAtSpeed(spark, target, kSparkSpeed).ease(Ease::InOutSine).then(destroySprite);
}

}  // namespace crumb
