/*
 * Introduces the spin, the milestones and the cookie missions, each once, when the player reaches
 * a certain level. onStart() picks the guide and raises flags in Guidedata, and a routine polls
 * them each second to show or close the layer. Opening a reward popup through openRewardPanel()
 * counts as following the guide: it closes the layer and saves it as seen.
 */
#include "map_scene/rewards/map_guide.h"

#include <utility>

#include "map_scene/rewards/lucky_wheel.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "player_data/guide_type_data.h"
#include "player_data/guidedata.h"

namespace crumb {
namespace {

// One guide: the level it belongs to, the flag that tells whether it was seen, and the
// GameDataManager method that saves that flag.
struct MapGuide {
    int level;
    const bool* seen;
    void (GameDataManager::*saveSeen)(bool);
    const char* background;
    Vec2 character;
};

constexpr int kSpinGuideTag = 0;
// The index is the guide's tag. It also picks the text in GuideTypeData::guideselectl_label, and
// the spin must stay at kSpinGuideTag, so reordering the rows means changing those too.
constexpr std::array<MapGuide, 3> kMapGuides{{
    {5, &Guidedata::guide_is_select_spin, &GameDataManager::ChangeLevelLSpin, "bgspin", {-216, -81}},
    {8, &Guidedata::guide_is_select_snow, &GameDataManager::ChangeLevelLSnow, "bgsnow", {-33, -81}},
    {11, &Guidedata::guide_is_select_cookit, &GameDataManager::ChangeLevelLCookit, "bgcookie", {24, -81}},
}};

}  // namespace

void LevelScenGuideManager::onStart() {
    const int level = playerData().getLevelNumber();
    for (int tag = 0; tag < std::ssize(kMapGuides); ++tag) {
        // The levels differ, so at most one row matches; with none, current_tag keeps its value.
        if (kMapGuides[tag].level == level && !*kMapGuides[tag].seen) current_tag = tag;
    }
    // The price is the day's count times a fixed step, so a count of 0 makes the guided spin free
    // even if the player has already spun today.
    if (current_tag == kSpinGuideTag) Prefs::setInt(kSpinsTodayKey, 0);
    if (current_tag != kNone) Guidedata::guide_state = Guidedata::guide_state_selectlayer = true;
    start(levelGuideUpdate());
}

Routine LevelScenGuideManager::levelGuideUpdate() {
    for (;;) {
        co_await seconds(1);
        // Each flag is cleared as it is read, so a request is served once. Showing comes before
        // closing: if both are raised within the same second, the layer ends up closed.
        if (std::exchange(Guidedata::guide_state_selectlayer, false)) TrigerGuideLayer();
        if (std::exchange(Guidedata::guide_state_selectlayer_waiting, false)) closeGuideLayer();
    }
}

void LevelScenGuideManager::TrigerGuideLayer() {
    if (current_tag == kNone) return;
    const MapGuide& guide = kMapGuides.at(current_tag);
    node().setActive(true);
    Node& bubble = node().child("Panel/SpriteLabelBg");
    bubble.setActive(true);
    label->text = GuideTypeData::guideselectl_label.at(current_tag);
    node().child(guide.background).setActive(true);
    bubble.child("SpriteMan").at(guide.character);
}

void LevelScenGuideManager::closeGuideLayer() {
    Guidedata::guide_state = false;
    // Calls the save method of the guide's own row through its member pointer.
    if (current_tag != kNone) (playerData().*kMapGuides.at(current_tag).saveSeen)(true);
    node().setActive(false);
}

void openRewardPanel(Node& popup, AudioPlayer& audio) {
    GameData::isPanelOpen = true;
    popup.setActive(true);
    audio.button_click.play();
    if (!Guidedata::guide_state) return;
    // Saved in this very frame: a spin that is free for the guide's sake must not be free again after a kill.
    if (auto* guide = world().find<LevelScenGuideManager>()) {
        guide->closeGuideLayer();
    } else {
        // No guide manager was found to close, so the request is left for the polling routine to
        // pick up.
        Guidedata::guide_state_selectlayer_waiting = true;
    }
}

}  // namespace crumb
