/*
 * Carries out what the specials share: turning a matched piece into a special, flying the merged
 * pieces' particles, locking and freeing the board, and striking cells. `flyParticle` and
 * `doPowerDelayTime` are coroutines that can hold the special's own `effectCounter()` while they
 * wait, which marks it as still busy. Locking sets `isFalling` on the cells, a single flag that
 * does not record who set it, so one release frees them all.
 */
#include "kinds/pieces/special_piece.h"

#include "platform/motion/tween.h"

namespace crumb {
namespace {

constexpr float kWaveStepSeconds = 0.05F;
constexpr float kFusedSeconds = 0.1F;
constexpr Vec3 kOverThePieces{0, 0, -10};

void onDestroyEffect(const Ref<Node>& particle) {
    ZeltUtils::release(ZeltUtils::particlePoolName, particle);
}

}  // namespace

void SpecialPiece::create(Cell origin, int slotNum) {
    Board& cell = gm().iBoard(origin);
    cell.convertToSpecial(*this, slotNum);
    cell.panelHit();
    gm().lockJustCreated(origin, kLockSeconds);
}

void SpecialPiece::gather(std::span<const Template> particles, std::span<Board* const> cells, Cell origin,
                          float duration) {
    // Without a board tile to fly to, a particle stays where it is and holds nothing up.
    const Board& target = gm().iBoard(origin);
    const std::optional<Vec3> tile =
        target.panel.defaultPanel ? std::optional{target.position + kOverThePieces} : std::nullopt;
    for (const Board* cell : cells) {
        if (!cell->isFilled() || cell->pd()->isSpecial) continue;
        const GamePiece& piece = *cell->piece();
        // A colour slot past the end of the list gives an empty template: nothing is drawn, but
        // the routine still runs.
        const Template particle = piece.slotNum < std::ssize(particles) ? particles[piece.slotNum] : Template{};
        start(flyParticle(particle, piece.worldPosition() + kOverThePieces, tile, duration));
    }
}

Routine SpecialPiece::flyParticle(Template particle, Vec3 from, std::optional<Vec3> to, float duration) {
    std::optional<RunningEffect> running;
    // A colour bomb's particles hold nothing up.
    if (kind != PieceKind::SpecialFive && to) running.emplace(*effectCounter());
    Ref<Node> flying;
    if (particle) {
        flying = ZeltUtils::spawn(ZeltUtils::particlePoolName, particle, gm().node());
        flying->setPosition(from);
        if (to) moveTo(*flying, *to, duration).ease(Ease::InOutSine);
    }
    // A colour bomb's particle that has nowhere to go is let go of at once.
    if (to || kind != PieceKind::SpecialFive) co_await seconds(duration);
    onDestroyEffect(flying);
}

void SpecialPiece::setAllFalling(bool falling) {
    for (Board* cell : gm().board) cell->isFalling = falling;
}

Routine SpecialPiece::doPowerDelayTime(float time, bool fall) {
    const RunningEffect running{*effectCounter()};
    co_await seconds(time);
    setAllFalling(fall);
    if (fall) co_return;
    // Has to follow the release, as nothing falls while the cells are still locked.
    gm().unsettle();
    co_await seconds(gm().gemSwitchSpeed);
}

void SpecialPiece::blast(const Board& cell, float delay) const {
    if (!cell.panel.is(PanelKind::Flower)) {
        gm().destroyInTime(cell.arrayRef, delay, scorePerCube);
        return;
    }
    // Searches down from the top row, skipping the struck cell, and stops at the first flower. If
    // the search finds none, the blow is spent without effect.
    for (Cell other{cell.arrayRef.x, gm().boardHeight - 1}; other.y > 0; --other.y) {
        if (other == cell.arrayRef || !gm().iBoard(other).panel.is(PanelKind::Flower)) continue;
        gm().destroyInTime(other, delay, scorePerCube);
        return;
    }
}

void SpecialPiece::doPower6Match(Cell centre) const {
    sounds().bombSoundFx.play();
    effects().doAnim(animType::BOMB, centre);
    gm().destroyInTimeMarked(centre, 0, scorePerCube);
    const auto [x, y] = centre;
    // The offsets run over the full width and height, so the board is covered even from a centre
    // in a corner; cells outside it are dropped by `contains`.
    for (int i = 0; i < gm().boardWidth; ++i) {
        for (int j = 0; j < gm().boardHeight; ++j) {
            // The centre's row and column lie in two quadrants each, and so are struck twice.
            for (const Cell cell : {Cell{x - i, y - j}, Cell{x + i, y + j}, Cell{x - i, y + j}, Cell{x + i, y - j}}) {
                if (!gm().contains(cell)) continue;
                // The delay grows with the steps from the centre: a cell 2 across and 3 down is
                // struck after 5 * 0.05 = 0.25 s. From a corner of a 9 by 9 board the last blow
                // comes at 0.8 s.
                gm().destroyInTime(cell, static_cast<float>(i + j) * kWaveStepSeconds, scorePerCube);
            }
        }
    }
}

void ColouredSpecial::onPieceDestroyed(GamePiece& gp, float /*waittime*/) {
    collectAsSpecial(gp);
}

void ColouredSpecial::onPieceDestroyed_sign(GamePiece& gp) {
    collectAsSpecial(gp);
}

Routine ColouredSpecial::fuse(Cell posA, Cell posB) const {
    gm().mergePieces(posA, posB, false);
    co_await seconds(gm().gemSwitchSpeed);
    gm().destroyInTimeMarked(posA, kFusedSeconds, scorePerCube);
    gm().destroyInTimeMarked(posB, kFusedSeconds, scorePerCube);
}

}  // namespace crumb
