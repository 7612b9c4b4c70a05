// The map's bottom bar, and all that opens from it: the shop, the lucky spin, the milestones and the missions.
#pragma once

#include "map_scene/rewards/panel_cookie.h"
#include "map_scene/rewards/panel_lucky.h"
#include "map_scene/rewards/panel_snow.h"
#include "map_scene/rewards/panel_snow_mission.h"
#include "scenes/map/map_scene.h"

namespace crumb {

/// Where the bar's buttons stand, for the guides to point at.
inline constexpr Vec2 kSpinButtonPlace{-126, -346};
inline constexpr Vec2 kMilestoneButtonPlace{-42, -346};
inline constexpr Vec2 kMissionButtonPlace{42, -346};

/// What the files of the reward panels share while they build them.
struct RewardScene {
    const MapScene& map;
    DownPanelManager& bar;
    LevelScneShopManager& shop;
};

/// After the top bar and the lives panel, which lead to the star panel and the shop.
void addRewards(const MapScene& map);

PanelLucky& addLuckySpin(const RewardScene& scene);
PanelCookie& addMissions(const RewardScene& scene);
PanelSnowMission& addMilestones(const RewardScene& scene, PanelSnow& starPanel);
PanelSnow& addStarPanel(const MapScene& map);
void addMapGuide(const MapScene& map);

/// A hidden burst of stars and coins, which plays whenever it is shown.
Node& addCelebration(Node& parent, std::string name, Vec2 at);

}  // namespace crumb
