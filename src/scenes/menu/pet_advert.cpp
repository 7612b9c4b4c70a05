#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"

namespace crumb {

PanelPetAds& addPetAdvert(const MenuScene& scene) {
    const auto popup = kit::popup(scene.ui, "PanelPetAds", "Pets", {390, 460});
    auto& advert = popup.root.add<PanelPetAds>();
    advert.ap = scene.audio;
    advert.playPanel = scene.playPanel;
    advert.PetPanel = scene.ui.addChild("PetPanel").hidden();
    advert.BuyPetsPanel = scene.ui.addChild("BuyPetsPanel").hidden();

    kit::shine(popup.dialog, {0, 70}, 210);
    advert.petBg = kit::icon(popup.dialog, "petBg", "ui/icon/gift", {0, 70}, 120);
    advert.petName = kit::label(popup.dialog, "petName", "Who's inside?", {0, -18}, kit::plum(26));
    kit::label(popup.dialog, "pitch", "Take a pet along, and it lends a paw in every level.", {0, -70},
               kit::plum(20, {300, 60}));
    kit::textButton(popup.dialog, "Meet them", kit::Glaze::Green, {0, -152}, {220, 64},
                    handler("IknowBtnClick", advert, &PanelPetAds::IknowBtnClick));
    popup.closeButton(handler("CLoseLayer", advert, &PanelPetAds::CLoseLayer));
    return advert;
}

}  // namespace crumb
