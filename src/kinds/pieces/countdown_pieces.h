// Pieces that show a number, which falls by one with every move.
#pragma once

#include "kinds/pieces/piece_template.h"

namespace crumb {

/// The number is kept in the label "CountDownText" of the piece's object, so it travels with the piece.
class CountdownPiece : public WeightedPiece {
public:
    void onPieceCreated(GamePiece& gp) override;
    void onPlayerMove(Board& board) override;
    EffectCounter* effectCounter() override { return &flights_; }

protected:
    explicit CountdownPiece(PieceKind pieceKind) : WeightedPiece(pieceKind) { keepOnBoard(); }

    virtual void onRunOut(GamePiece& piece) = 0;
    /// Flies the piece to a world position while it grows by `growth`. It keeps its cell until it has arrived.
    Routine flyOff(PieceRef piece, Vec3 target, float growth);

private:
    void onCompelet(GamePiece& piece) const;

    EffectCounter flights_;
};

/// Placed by the level. Matched in time it gives five more moves; otherwise it floats away.
class BalloonPiece final : public CountdownPiece {
public:
    BalloonPiece() : CountdownPiece(PieceKind::Balloon) {}

    using PieceDefinition::onPieceDestroyed;
    void onPieceDestroyed(GamePiece& gp, float waittime) override;

private:
    void onRunOut(GamePiece& piece) override { BalloonFlyAway(piece); }
    void BalloonFlyAway(GamePiece& piece);
};

/// Drops in during play, and ends the level unless it is destroyed in time.
class CountDownBoom final : public CountdownPiece {
public:
    CountDownBoom() : CountdownPiece(PieceKind::CountDownBoom) {}

    using PieceDefinition::onPieceDestroyed;
    void onPieceDestroyed(GamePiece& gp, float waittime) override;
    PieceDefinition* chanceToSpawnThis(Cell cell) override;

private:
    void onRunOut(GamePiece& piece) override;
    void BoomFireEffect(GamePiece& piece);
};

}  // namespace crumb
