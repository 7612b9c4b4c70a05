// A player without a plan.
#pragma once

#include "board_engine/game_manager.h"
#include "board_engine/lines.h"
#include "platform/core/random.h"

namespace crumb {

/// Mostly swaps that count, and now and then any at all.
inline std::pair<Cell, Cell> randomSwap(Random& random) {
    std::vector<std::pair<Cell, Cell>> any;
    std::vector<std::pair<Cell, Cell>> good;
    for (Board* from : gm().board) {
        for (Board* to : from->allNeighbourBoards) {
            any.emplace_back(from->arrayRef, to->arrayRef);
            if (!GameManager::canExchange(*from, *to)) continue;
            const bool makesLine = findCompletedAxis(*to, from->piece()->slotNum, to->neighbourBoardToEnum(from));
            if (makesLine || GameManager::offerCombination(*from, *to, false)) good.push_back(any.back());
        }
    }
    return random.pick(good.empty() || random.range(0, 5) == 0 ? any : good);
}

}  // namespace crumb
