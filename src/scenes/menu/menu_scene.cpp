#include "scenes/menu/menu_scene.h"

#include "map_scene/display/small_displays.h"
#include "scenes/pet_room/pet_room.h"
#include "services/stubs/phone_accounts.h"

namespace crumb {

void buildMenuScene(Node& scene) {
    Node& ui = addInterface(scene);
    ui.add<CameraAdapt>().uiCamera = scene.getInChildren<Camera>();

    Node& controller = scene.addChild("MainButton");
    auto& audio = AudioPlayer::addTo(controller, {music::kMenu});
    auto& menu = controller.add<MainButton>();
    menu.ap = audio;
    // Where another platform's cloud storage would be edited; the save goes to the data server.
    scene.addChild("iCloudManagerEdit").add<iCloudManagerEdit>();

    const MenuScene parts{ui, audio, menu, ui.addChild("playPanel"), ui.addChild("MainPanel").ordered(50)};
    addPlayPage(parts);
    addMainPage(parts);
    addMorePanel(parts);
    addExitPanel(parts);
    addPetRoom(parts);
}

}  // namespace crumb
