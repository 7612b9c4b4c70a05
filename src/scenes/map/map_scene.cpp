/*
 * Sets up the map screen: the constructor lays down the interface, the sound, the panel hub and
 * the two bars, and `buildMapScene` then adds the trail and all that lies over it. The builders
 * share one `MapScene`, hanging nodes under `ui` and giving `hub` what it has to reach.
 */
#include "scenes/map/map_scene.h"

#include "platform/scene/camera.h"
#include "scenes/rewards/rewards.h"
#include "scenes/services/friends_panel.h"

namespace crumb {

MapScene::MapScene(Node& scene)
    : ui(addInterface(scene)),
      audio(AudioPlayer::addTo(scene.addChild("AudioPlayer"), {music::kMap})),
      hub(scene.addChild("PanelManager").add<PanelManager>()),
      topBar(ui.addChild("topBar").ordered(kMapBarOrder)),
      sideBar(ui.addChild("sideBar").ordered(kMapBarOrder)) {
    hub.audioPlayer = audio;
}

kit::Popup MapScene::popup(std::string name, std::string title, Vec2 size, int order) const {
    const kit::Popup made = kit::popup(ui, std::move(name), std::move(title), size, order);
    // Each popup made here is also entered in the hub's list. The method can be const because it
    // changes the hub behind the reference, not the `MapScene` itself.
    hub.panel.emplace_back(made.root);
    return made;
}

Node& MapScene::sideButton(std::string_view iconSprite, Handler onTap) const {
    const auto taken = sideBar.children().size();
    const auto row = taken / 2;
    // The count of children picks the place, so the order of the calls is the order on the screen:
    // with four taken, the fifth button goes to row 2, at x 213 and y 296 - 112 = 184.
    const Vec2 at{taken % 2 == 0 ? 213 : -213, 296 - 56 * static_cast<float>(row)};
    Node& button = kit::pictureButton(sideBar, "ui/round/purple", at, Vec2{52}, std::move(onTap));
    kit::icon(button, "icon", iconSprite, {0, 2}, 34);
    return button;
}

void addMapInterface(MapScene& map) {
    addTopBar(map);
    addPlayPopup(map);
    addLivesPanel(map);
    addRewards(map);
    addDailyReward(map);
    addGiftPopup(map);
    addHelpPanel(map);
    addRatePanel(map);
    addVideoOffer(map);
    map.sideButton("online/icon/friends",
                   handler("ShowFriendPanel", addFriendsPanel(map.ui), &FacebookFriendList::ShowFriendPanel));
}

void buildMapScene(Node& scene) {
    MapScene map{scene};
    addTrail(map);
    addMapInterface(map);
}

}  // namespace crumb
