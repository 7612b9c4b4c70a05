// The gold coin that rewards a win, and the silver coin that some levels ask for.
#pragma once

#include "kinds/pieces/piece_template.h"
#include "player_data/game_data_manager.h"

namespace crumb {

/// Drops in while a won level spends its leftover moves, and pays one coin when it is destroyed.
class ConiPiece final : public WeightedPiece {
public:
    ConiPiece() : WeightedPiece(PieceKind::Coni) {}

    PieceDefinition* chanceToSpawnThis(Cell /*cell*/) override {
        const bool drops = gm().gameState() == GameState::GameFinalizing && rollChance(wc().CoinSpawn) &&
                           !wc().GameOverWithOutSpecial && wc().CanDropCoin;
        return drops ? this : nullptr;
    }

    void onPieceDestroyed(GamePiece& gp, float /*waittime*/) override { onPieceDestroyed(gp); }
    void onPieceDestroyed(GamePiece& /*gp*/) override {
        playerData().addConin_Count(1);
        screen().changeCoinNumLabel();
        gm().unsettle();
    }
};

/// Collected by a hit on it or beside it. It ends the sweep of a line piece.
class SilverCoinPiece final : public APieceTemplate {
public:
    SilverCoinPiece() : APieceTemplate(PieceKind::SilverCoin) {
        isSpecial = true;
        keepOnBoard();
    }

    PieceDefinition* chanceToSpawnThis(Cell /*cell*/) override {
        const bool drops =
            gm().gameState() == GameState::GameActive && wc().CanDropSilverCoin && rollChance(wc().SilverCoinSpawn);
        return drops ? this : nullptr;
    }

    void splashDamage(Board& board) override {
        // A marked piece cannot be destroyed, and would be counted by every hit until it goes.
        if (board.piece()->markedForDestroy) return;
        if (wc().isSilverCoinGame) {
            --wc().silverCoinNeed;
            collectGoalItem(GoalKind::SilverCoin, board.piece()->worldPosition());
        }
        board.forceDestroyBox();
        gm().unsettle();
    }
};

}  // namespace crumb
