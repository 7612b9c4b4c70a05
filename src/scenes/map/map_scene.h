// The scene "map": the trail, and over it the top bar, the side buttons and the popups.
//
// A new popup is a file with one function, called from `addMapInterface`:
//
//     const auto popup = map.popup("PanelSpin", "Lucky spin", {420, 560});
//     auto& spin = popup.root.add<LuckySpin>();
//     popup.closeButton(handler("Close", spin, &LuckySpin::Close));
#pragma once

#include "map_scene/lives/heart_panel_manager.h"
#include "map_scene/panels/panel_manager.h"
#include "scenes/kit/kit.h"

namespace crumb {

/// Sorting orders. The trail lies below them all, and the popups, at `kit::kPopupOrder`, above.
inline constexpr int kMapBarOrder = 50;

/// What the map's files share while they build it.
struct MapScene {
    /// Adds the interface camera, "UI Root", the sound and the hub.
    explicit MapScene(Node& scene);

    Node& ui;
    AudioPlayer& audio;
    PanelManager& hub;
    Node& topBar;   ///< With the counters "lives", "coins" and "stars".
    Node& sideBar;  ///< Holds the buttons of `sideButton`.
    Ref<HeartPanelManager> livesPanel;

    /// A hidden popup with its shield, under "UI Root", that the back key closes.
    kit::Popup popup(std::string name, std::string title, Vec2 size, int order = kit::kPopupOrder) const;
    /// The next free place down the screen's edges, right and left in turn.
    Node& sideButton(std::string_view iconSprite, Handler onTap) const;
    Handler on(std::string name, void (PanelManager::*method)()) const { return handler(std::move(name), hub, method); }
};

void buildMapScene(Node& scene);

/// All that lies over the trail.
void addMapInterface(MapScene& map);

void addTrail(const MapScene& map);
void addTopBar(const MapScene& map);
void addPlayPopup(const MapScene& map);
void addLivesPanel(MapScene& map);
void addDailyReward(const MapScene& map);
void addGiftPopup(const MapScene& map);
void addHelpPanel(const MapScene& map);
void addRatePanel(const MapScene& map);
void addVideoOffer(const MapScene& map);

}  // namespace crumb
