// The two specials made by a line of four. Each sweeps the board across the line that made it.
#pragma once

#include "kinds/pieces/special_piece.h"

namespace crumb {

class LinePiece : public ColouredSpecial {
public:
    bool performPower(Cell arrayRef) override;
    using PieceDefinition::powerMatched;
    /// Two line pieces sweep both ways from the partner's cell.
    bool powerMatched(Cell posA, Cell posB, bool execute, const PieceRef& thisGp, const PieceRef& otherGp) override;

protected:
    explicit LinePiece(PieceKind pieceKind) : ColouredSpecial(pieceKind, 30) {}

    /// Sweeps this kind's own way on the locked board, and has the board released afterwards.
    virtual void sweepOwnWay(Cell from) = 0;
    /// Sweeps the twin's way, and tells how many seconds the combination is to wait for it.
    virtual float sweepOtherWay(Cell from) = 0;

    void createFrom(std::span<const Template> particles, std::span<Board* const> merged, Cell origin);
    // Each answers with the length of its longest run.
    int sweepRow(Cell from) const;
    int sweepDiagonals(Cell from) const;
    int sweepColumn(Cell from) const;
    static float secondsFor(int cells) { return static_cast<float>(cells) * kSweepStepSeconds; }

private:
    void collectAsSpecial(const GamePiece& gp) override;
    static Routine playEffect(Cell origin);
    void fire(Cell from);
    Routine doPowerMergeHV(Cell posA, Cell posB);
};

/// Made by a column of four. Sweeps its row, or on hexagons its four diagonals.
class HorizontalPiece final : public LinePiece {
public:
    HorizontalPiece() : LinePiece(PieceKind::Horizontal) {}

    bool matchConditions(Cell origin, const MatchLines& lines) override;
    EffectCounter* effectCounter() override { return &horizontalPieceNum; }

    std::vector<Template> HorizontalMergeEffect;  ///< By colour slot.
    EffectCounter horizontalPieceNum;

private:
    void doHorizontalPower(Cell arrayRef);
    void sweepOwnWay(Cell from) override { doHorizontalPower(from); }
    float sweepOtherWay(Cell from) override { return secondsFor(sweepColumn(from)); }
};

/// Made by a row or a diagonal of four. Sweeps its column.
class VerticalPiece final : public LinePiece {
public:
    VerticalPiece() : LinePiece(PieceKind::Vertical) {}

    bool matchConditions(Cell origin, const MatchLines& lines) override;
    EffectCounter* effectCounter() override { return &verticalPieceNum; }

    std::vector<Template> VerticalMergeEffect;  ///< By colour slot.
    EffectCounter verticalPieceNum;

private:
    void doVerticalPower(Cell arrayRef);
    void sweepOwnWay(Cell from) override { doVerticalPower(from); }
    float sweepOtherWay(Cell from) override;
};

}  // namespace crumb
