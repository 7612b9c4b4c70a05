/*
 * Builds the page between the main page and the map: the kitchen, the baker, the coins, and the
 * buttons to go back or on. The baker is made twice, alone and standing aside for pets, both
 * hidden, and `PlayBgChoice` holds the two to choose from.
 */
#include "map_scene/display/coin_number.h"
#include "map_scene/display/small_displays.h"
#include "scenes/kit/baker.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"

namespace crumb {
namespace {

// Both the state given to `ChangeLionState` and the value of "anim_tag" that starts the wave, so
// the two can't drift apart.
constexpr int kWaving = 1;

// The arm swings twice and rests from 0.55 of the loop, about 1.8 seconds in. The blink lasts from
// 0.7 to 0.75, or 0.16 seconds.
Clip waving() {
    return Clip{"wave", 3.2F}
        .looped()
        .angle("arm", {{0, 0}, {0.1F, -18}, {0.2F, 8}, {0.3F, -18}, {0.4F, 8}, {0.55F, 0}})
        .angle("head", {{0, 0}, {0.25F, 4}, {0.75F, -3}, {1, 0}})
        .sprites("head", {{0, "stage/portrait/head"}, {0.7F, "stage/portrait/blink"}, {0.75F, "stage/portrait/head"}});
}

/// A hidden group with the baker in it, her feet on the rug.
Node& addBaker(Node& room, std::string name, float x) {
    Node& group = room.addChild(std::move(name)).at(0, -212).hidden();
    // The shift goes to the baker and not to the group, whose middle stays at the middle of the
    // room.
    Node& baker = kit::baker(group, {x, 0});
    baker.add<Animator>().add(waving()).when("anim_tag", kWaving, "wave");
    baker.add<ChangeLionState>().Lion_state = kWaving;
    return group;
}

}  // namespace

void addPlayPage(const MenuScene& scene) {
    Node& page = scene.playPanel;
    kit::picture(page, "kitchen", "map/kitchen");
    auto& choice = page.add<PlayBgChoice>();
    choice.Child = addBaker(page, "Child", 0);
    choice.ChildAndPets = addBaker(page, "ChildAndPets", -66);

    kit::counterPill(page, "coins", "ui/icon/coin", {160, 370}, 136).node().add<CoinNumber>();
    kit::iconButton(page, "left", kit::Glaze::Blue, {-176, -312}, 66,
                    scene.on("Back_MainPanel", &MainButton::Back_MainPanel));
    kit::textButton(page, "Let's go!", kit::Glaze::Green, {0, -312}, {230, 80},
                    scene.on("RoomPlayButton", &MainButton::RoomPlayButton));
}

}  // namespace crumb
