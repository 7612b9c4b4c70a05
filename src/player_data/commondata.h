// What all screens share while the game runs, the one-shot requests that cross a scene change among it.
#pragma once

#include "player_data/game_limits.h"
#include "player_data/holder.h"

namespace crumb {

struct Commondata {
    static constexpr int GameTotalLevelNumber = kLevelCount;

    // Mirrors of the save: change them through `playerData()`.
    static inline int coin_count = 0;
    static inline int HeartNumber = 0;

    /// The lives panel sent the player to the shop, and opens again when the shop closes.
    static inline bool isGotoBuyCoin = false;
    /// The map opens the play popup of the chosen level when it starts.
    static inline bool isGotoPlayPanel = false;
    /// The avatar walks on from the previous level when the map starts.
    static inline bool isMoved = false;
    /// The map has not yet been centred on the newest level in this run.
    static inline bool game_is_first_loading = true;

    /// The cell chosen by the first tap of a tap-to-swap; -1 for none.
    static inline int PieceX = -1;
    static inline int PieceY = -1;
    /// The board takes no input while this is set.
    static inline bool pause = false;

private:
    static inline const ResetFields<coin_count, HeartNumber, isGotoBuyCoin, isGotoPlayPanel, isMoved,
                                    game_is_first_loading, PieceX, PieceY, pause>
        reset_;
};

}  // namespace crumb
