// The pet page: looking through the pets, and choosing the one that joins every level.
#pragma once

#include "map_scene/display/coin_number.h"
#include "pets/room/room_common.h"
#include "sound/audio_player.h"

namespace crumb {

using PetPanelCoinNum = CoinNumber;

/// Shows which pet is chosen, and its level.
class PetRoomScript final : public Component {
public:
    void ChangePetKind(int petID) const;

    std::array<Ref<Node>, kPetCount + 1> PetKinds;  ///< By pet id; the last stands for no pet.
    Ref<Node> PetLv;                                ///< Has a label on or below it.

protected:
    /// An egg or an upgrade may have changed the level while this was hidden.
    void onEnable() override { ChangePetKind(PetGameData::current_click_pet_ID); }
};

class PetInfoManager final : public Component {
public:
    /// Shows the pet with that id, and chooses it if it is owned.
    void ShowPetInfo(const std::string& num);

    std::array<Ref<Node>, 2> downBars;  ///< For a pet that is not owned, and for one that is.
    PetNodes pets;
    Ref<PetRoomScript> petRoom;  ///< Optional.
    Ref<AudioPlayer> ap;

protected:
    /// Every visit opens on the chosen pet, so an owned pet on show is always the one that an upgrade is for.
    void onEnable() override { InitPetShow(PetGameData::current_click_pet_ID); }

private:
    void InitPetShow(int petid) const;
};

class PetDataManager final : public Component {
public:
    PetNodes PetLocks;

protected:
    void onEnable() override { UpgradePetSprite(); }

private:
    void UpgradePetSprite() const;
};

}  // namespace crumb
