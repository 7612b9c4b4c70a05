/*
 * Picks the skin for a durability, and gives panels and walls their default answer to a hit: show
 * it, take one off, report it taken.
 */
#include "board_engine/panel_definition.h"

#include <algorithm>
#include <cstdlib>

#include "board_engine/board_panel.h"
#include "board_engine/sub_board_panel.h"
#include "platform/core/log.h"

namespace crumb {

const Template* DurabilitySkins::skinFor(int durability) const {
    if (skin.empty()) {
        logWarning("No panel skin available. Have you forgotten to skin the panel script?");
        return nullptr;
    }
    // With three skins, durability 5 gives index 4, capped to 2. Durability 0 gives index 1, not
    // the first skin.
    return &skin[std::min(skin.size() - 1, static_cast<size_t>(std::abs(durability - 1)))];
}

bool PanelDefinition::gotHit(BoardPanel& bp) {
    playAudioVisuals(bp);
    --bp.durability();
    return true;
}

bool SubPanelDefinition::gotHit(SubBoardPanel& sbp) {
    playAudioVisuals(sbp);
    --sbp.durability;
    return true;
}

}  // namespace crumb
