// The climbing monster. It gains a row after every move, and loses the level if it reaches one of its goal cells.
#pragma once

#include "kinds/pieces/piece_template.h"

namespace crumb {

class MoveUpMonster final : public APieceTemplate {
public:
    MoveUpMonster() : APieceTemplate(PieceKind::MoveUpMonster) { keepOnBoard(); }

    void onPieceCreated(GamePiece& gp) override { enlist(wc().upMonsterList, gp.ref()); }
    void onPieceGone(GamePiece& gp) override { std::erase(wc().upMonsterList, gp.ref()); }
    void onPieceDestroyed(GamePiece& gp) override;
    void onPieceDestroyed(GamePiece& gp, float waittime) override;
    void onPlayerMove(Board& board) override { start(forceMove(board.arrayRef)); }

private:
    static Routine forceMove(Cell cell);
};

}  // namespace crumb
