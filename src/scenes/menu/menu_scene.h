// The start menu, "LoadScene": the main page, and under it the play page in the bakery's kitchen.
#pragma once

#include "map_scene/start_menu/main_button.h"
#include "map_scene/start_menu/panel_pet_ads.h"
#include "platform/widgets/button.h"

namespace crumb {

/// What the menu's files share while they build it.
struct MenuScene {
    Node& ui;
    AudioPlayer& audio;
    MainButton& menu;
    Node& playPanel;
    Node& mainPanel;

    Handler on(std::string name, void (MainButton::*method)()) const { return handler(std::move(name), menu, method); }
};

void buildMenuScene(Node& scene);

void addMainPage(const MenuScene& scene);
void addPlayPage(const MenuScene& scene);
void addMorePanel(const MenuScene& scene);
void addExitPanel(const MenuScene& scene);
PanelPetAds& addPetAdvert(const MenuScene& scene);
/// From the play page to the pet page.
Handler visitingPets(PanelPetAds& advert);

}  // namespace crumb
