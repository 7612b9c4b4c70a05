// Where the tutorials stand. The board, the boosters and the map's panels talk to a running tutorial through these
// flags.
#pragma once

#include "player_data/holder.h"

namespace crumb {

struct Guidedata {
    /// The index of the level being played: its number minus one.
    static inline int current_level = 0;
    /// The step of its tutorial, from 0.
    static inline int current_guide_level = 0;

    /// A tutorial is running, in a level or on the map.
    static inline bool guide_state = false;
    /// Request: show the current step.
    static inline bool guide_change_nextstate = false;
    /// The player has done the current step.
    static inline bool guide_state_wait = false;
    /// Between two steps, when the board and the boosters refuse input.
    static inline bool guide_state_waiting = false;
    /// The step's swap made no line and went back, as after a shuffle: the step offers its next button.
    static inline bool guide_swap_undone = false;
    /// Request: show the map's guide.
    static inline bool guide_state_selectlayer = false;
    /// The panel that the map's guide points to has been opened.
    static inline bool guide_state_selectlayer_waiting = false;

    // Mirrors of the save: change them through `playerData()`.
    static inline int guide_and_level = -1;  ///< The highest level index whose tutorial is done.
    static inline bool guide_is_select_snow = false;
    static inline bool guide_is_select_cookit = false;
    static inline bool guide_is_select_spin = false;

private:
    static inline const ResetFields<current_level, current_guide_level, guide_state, guide_change_nextstate,
                                    guide_state_wait, guide_state_waiting, guide_swap_undone, guide_state_selectlayer,
                                    guide_state_selectlayer_waiting, guide_and_level, guide_is_select_snow,
                                    guide_is_select_cookit, guide_is_select_spin>
        reset_;
};

}  // namespace crumb
