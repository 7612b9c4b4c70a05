/*
 * Builds the bubble on the play page that advertises the pets, and the handler that leads from
 * there to the pet page. `addPetAdvert` also makes the two pet pages as empty, hidden nodes, so it
 * must run before the code that furnishes them. Tapping the bubble and any other use of
 * `visitingPets` go the same way.
 */
#include "platform/motion/tween.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/pet_room/pet_figures.h"

namespace crumb {

Handler visitingPets(PanelPetAds& advert) {
    return {"IknowBtnClick", [ref = Ref{advert}] {
                Node& root = ref->node();
                // The advert does the half second's wait, so one that was put away comes back without its pitch.
                if (!root.activeSelf()) root.child("pitch").setActive(false);
                root.setActive(true);
                // Each visit gets a new curtain, which starts clear, darkens over half a second
                // and then destroys itself. The capture refers to the node, not to a local, so it
                // still holds after the handler has returned.
                Node& curtain = kit::shield(root, "curtain");
                curtain.alpha = 0;
                fadeTo(curtain, 1, 0.5F).then([&curtain] { curtain.destroy(); });
                ref->ap->button_click.play();
                ref->IknowBtnClick();
            }};
}

PanelPetAds& addPetAdvert(const MenuScene& scene) {
    Node& root = scene.playPanel.addChild("PanelPetAds").ordered(1);
    auto& advert = root.add<PanelPetAds>();
    advert.ap = scene.audio;
    advert.playPanel = scene.playPanel;
    advert.PetPanel = scene.ui.addChild("PetPanel").hidden();
    advert.BuyPetsPanel = scene.ui.addChild("BuyPetsPanel").hidden();
    // Goes in by pet number, so an index into the list is a pet. It has to be filled before the
    // bubble below takes the first portrait.
    for (int pet = 0; pet < kPetCount; ++pet) advert.pets.push_back(petPortrait(pet));

    Node& pitch = root.addChild("pitch").at(0, 232);
    Node& card = kit::pictureButton(pitch, "ui/panel/bubble", {0, 0}, {380, 128}, visitingPets(advert));
    advert.petBg = kit::picture(card, "petBg", advert.pets.front(), {-126, 4}, {95, 100});
    advert.petName = kit::label(card, "petName", "Meet the pets!", {44, 30}, kit::plum(26));
    kit::label(card, "words", "Take one along, and it lends a paw in every level.", {44, -16},
               kit::plum(18, {240, 52}));
    kit::iconButton(pitch, "close", kit::Glaze::Pink, {178, 54}, 44,
                    handler("CLoseLayer", advert, &PanelPetAds::CLoseLayer));
    return advert;
}

}  // namespace crumb
