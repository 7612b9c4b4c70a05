// Raising a pet's level for coins.
#pragma once

#include "pets/room/pet_displays.h"
#include "platform/scene/pool.h"

namespace crumb {

/// Opens and closes the upgrade panel of the owned pet on show.
class UpgradePet final : public Component {
public:
    void UpgradeButton() const { showPanel(true); }
    void ColseUpgradeButton() const { showPanel(false); }

    PetNodes upgradePanels;
    Ref<AudioPlayer> ap;

private:
    void showPanel(bool shown) const;
};

/// On the price label of an upgrade panel.
class UpgradePetCostCoin final : public ShownPetDisplay {
public:
    void OnclickUpgrade() const;

    Template UpgradeEffect;  ///< Made under `effectPlace`; it ends itself.
    Ref<Node> effectPlace;
    Ref<Node> UpgradeButton;
    Ref<Node> MaxLabel;
    Ref<LevelScneShopManager> shopPanel;

private:
    void show(int pet, int level) override;
};

}  // namespace crumb
