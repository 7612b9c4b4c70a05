/*
 * Dresses the curved map's level buttons from the player's progress. Level numbers are read from
 * node names with `std::stoi`, which throws on a name that does not begin with a number, so the
 * nodes must be named before these components start.
 */
#include "map_scene/curved_map/level_buttons.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "player_data/game_data_manager.h"
#include "player_data/game_limits.h"

namespace crumb {

void ButtonControl::onStart() {
    const int thisLevelName = std::stoi(node().name);
    const int new_level = playerData().getCurrentLevelNum();
    // The frontier level itself is open: at 12, buttons 1 to 12 can be played and 13 is locked.
    const bool open = thisLevelName <= new_level;
    Node& locked0 = node().child("button0");
    Node& unLocked0 = node().child("button1");
    Node& level_txt = node().child("text");
    Node& currentLevelMark = node().child("Particle System 1");
    locked0.setActive(!open);
    unLocked0.setActive(open);
    level_txt.setActive(open);
    // A player who has passed every level finds the marker at the last one, where the camera starts.
    currentLevelMark.setActive(thisLevelName == std::min(new_level, kLevelCount));

    Label& level_numtext = *node().getInChildren<Label>();
    level_numtext.node().setActive(true);
    level_numtext.text = node().name;
}

void MapStarsControl::ShowStar() {
    const int level = std::stoi(node().parent()->name);
    // Level records are indexed from 0, while `getLevelStars` takes the number from 1.
    const bool played = GameData::level_infos.has(level - 1);
    const int stars = playerData().getLevelStars(level);
    bg->setActive(played);
    if (stars < 0 || stars > kMaxStars) return;
    int position = 0;
    // Each pair shares one place, from the left. With 2 stars the first two places show the filled
    // star and the third the empty one; on an unplayed level both stay hidden.
    for (const auto& [filled, empty] : {std::pair{stars_1, stars_6}, {stars_2, stars_5}, {stars_3, stars_4}}) {
        const bool earned = ++position <= stars;
        filled->setActive(played && earned);
        empty->setActive(played && !earned);
    }
}

void MapBubbtonTextureChange::onStart() {
    for (const ButtonControl* button : node().getAll<ButtonControl>()) {
        // The frontier is open but not yet passed, so it keeps its look.
        if (std::stoi(button->node().name) >= playerData().getCurrentLevelNum()) continue;
        button->node().child("Background").get<Image>()->sprite = button_sprite_normal;
    }
}

void LevelButtons::RenameButtons() {
    logInfo("-------RenameButtons-------");
    if (b++ > 0) return;
    for (Node* post : node().children()) LevelButton.instantiate(*post).scaled(1);
}

}  // namespace crumb
