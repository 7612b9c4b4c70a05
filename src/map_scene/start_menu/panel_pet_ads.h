// The start menu's advert for the pets, and the way between the play page and the two pet pages.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "sound/audio_player.h"

namespace crumb {

class PanelPetAds final : public Component {
public:
    Ref<Image> petBg;
    std::vector<std::string> pets;  ///< A sprite for each pet id.
    Ref<Label> petName;
    Ref<Node> playPanel;
    Ref<Node> PetPanel;
    Ref<Node> BuyPetsPanel;
    Ref<AudioPlayer> ap;

    void CLoseLayer();
    void IknowBtnClick();
    void closePetPanel();
    void buyPet();
    void Back_BuyPetPanel();

protected:
    void onEnable() override;

private:
    void putAway();
};

}  // namespace crumb
