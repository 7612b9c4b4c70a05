// What the pieces made by a long or crossed match share: their making, and the ways they blast the board.
#pragma once

#include <optional>
#include <span>

#include "kinds/goal_report.h"

namespace crumb {

class SpecialPiece : public PieceDefinition {
protected:
    static constexpr float kLockSeconds = 0.3F;       ///< A new special is spared by everything for this long.
    static constexpr float kSweepStepSeconds = 0.1F;  ///< From one cell of a sweep to the next.
    static constexpr float kMergeSeconds = 0.4F;      ///< The flight of a merged piece's particle.
    static constexpr float kSlowMergeSeconds = 0.7F;

    SpecialPiece(PieceKind pieceKind, int score) : PieceDefinition(pieceKind) { scorePerCube = score; }

    static bool isLinePiece(const GamePiece& piece) {
        return piece.is(PieceKind::Horizontal) || piece.is(PieceKind::Vertical);
    }

    /// Turns the piece on `origin` into this kind.
    void create(Cell origin, int slotNum);
    /// Flies a particle from each ordinary piece of `cells` into `origin`.
    void gather(std::span<const Template> particles, std::span<Board* const> cells, Cell origin, float duration);

    /// After `time`, locks or frees every cell. While they are locked nothing falls, matches or swaps, except where a
    /// piece is destroyed. A release frees other effects' locks too, and counts as running until a swap's time later.
    Routine doPowerDelayTime(float time, bool fall);
    /// From the next frame on. Call it before the first blow, so that the lock does not undo that cell's release.
    void lockBoard() { start(doPowerDelayTime(0, true)); }
    void releaseBoard(float delay) { start(doPowerDelayTime(delay, false)); }
    static void setAllFalling(bool falling);

    /// Destroys the cell's piece after `delay`. A flower passes the blow to the highest other flower of its column.
    void blast(const Board& cell, float delay) const;
    /// Uses up the piece on `centre` without firing it, and destroys the whole board outward from there.
    void doPower6Match(Cell centre) const;

private:
    /// Flies a merged piece's particle to `to`, or leaves it where it is when there is no `to`.
    Routine flyParticle(Template particle, Vec3 from, std::optional<Vec3> to, float duration);
};

/// A special that keeps its colour. It joins lines of that colour and fires when matched. For a colour goal it counts
/// once, as the piece that it was made from, and not again when it goes.
class ColouredSpecial : public SpecialPiece {
public:
    void onPieceDestroyed(GamePiece& gp) override { onPieceDestroyed(gp, 0); }
    void onPieceDestroyed(GamePiece& gp, float waittime) override;
    void onPieceDestroyed_sign(GamePiece& gp) override;

protected:
    ColouredSpecial(PieceKind pieceKind, int score) : SpecialPiece(pieceKind, score) { countedByColour = false; }

    /// In a level that asks for specials of this family.
    virtual void collectAsSpecial(const GamePiece& gp) = 0;
    /// Slides the dragged piece onto its partner, then uses both up without firing them.
    Routine fuse(Cell posA, Cell posB) const;
};

}  // namespace crumb
