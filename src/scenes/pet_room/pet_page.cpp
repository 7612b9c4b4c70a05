// The nursery: the pet on show with its skills, the list of all eleven, and the bar below.

#include <algorithm>
#include <vector>

#include "pets/room/upgrade_pet.h"
#include "pets/skills/skill_table.h"
#include "player_data/game_data.h"
#include "scenes/kit/kit.h"
#include "scenes/pet_room/pet_figures.h"
#include "scenes/pet_room/pet_room.h"

namespace crumb {
namespace {

using kit::Glaze;

// Shared by the cards, the veil over a locked one and the marker, which have to fit each other.
constexpr Vec2 kListCard{72, 78};
constexpr float kBarHeight = -346;

/// Six to a row; the egg has the place after the last pet.
Vec2 listPlace(int index) {
    // Index 0 is at {-185, -174}, index 6 starts the second row at {-185, -256}, and the egg,
    // index 11, ends it at {185, -256}. The row relies on whole-number division.
    return Vec2{-185, -174} + Vec2{index % 6, index / 6} * Vec2{74, -82};
}

void addNameCard(Node& sheet, int pet) {
    Node& card = kit::picture(sheet, "nameCard", "ui/panel/card", {118, 236}, {204, 170}).node();
    kit::label(card, "name", std::string{GameData::PetName.at(pet)}, {0, 50}, kit::plum(34));
    kit::label(card, "species", petSpecies(pet), {0, 20}, kit::plum(19));
    addGradeMedal(card, PetGameData::kGrades.at(pet), {-52, -34}, 64);
    kit::label(card, "PetInfoLevel", "", {34, -34}, kit::gold(34)).node().add<PetInfoLevel>();
}

/// A pet still asleep in its egg stands on show as a dusky shadow of itself under a padlock, as its card says.
class LockedLook final : public Component {
public:
    LockedLook(int pet, Node& figure, Node& padlock) : pet_(pet), figure_(figure), padlock_(padlock) {}

protected:
    void onEnable() override { dress(!isPetOwned(pet_)); }
    // An egg can hatch it while it is on show.
    void onUpdate() override {
        // `locked_` is the opposite of owned while the look is right, so equal values mean it is
        // out of date: locked but now owned leads to `dress(false)`. While they differ nothing is
        // repainted.
        if (locked_ == isPetOwned(pet_)) dress(!locked_);
    }

private:
    void dress(bool locked) {
        static constexpr Color kShadow = rgb(0x5e4a6e, 0.9F);
        locked_ = locked;
        padlock_->setActive(locked);
        // The padlock is switched even when the figure is gone.
        if (!figure_) return;
        figure_->forEach([&](Node& part) {
            Image* image = part.get<Image>();
            if (image == nullptr) return;
            // The parts die with the figure, which outlives this.
            auto kept = std::ranges::find(ownColours_, image, &std::pair<Image*, Color>::first);
            // The first visit finds the part untinted and records its colour, and each later look
            // is worked out from that record. Tinting the current colour instead would multiply
            // again, taking an alpha of 1 to 0.9 and then to 0.81, with no way back. `insert` may
            // move the vector's contents, so the iterator it returns replaces the old one.
            if (kept == ownColours_.end()) kept = ownColours_.insert(kept, {image, image->color});
            const Color own = kept->second;
            image->color =
                locked ? Color{own.r * kShadow.r, own.g * kShadow.g, own.b * kShadow.b, own.a * kShadow.a} : own;
        });
    }

    int pet_;
    Ref<Node> figure_;
    Ref<Node> padlock_;
    bool locked_ = false;
    // Filled by the first `dress`. A colour that other code gives a part after that is overwritten
    // by the next one.
    std::vector<std::pair<Image*, Color>> ownColours_;
};

/// All that shows while this pet is the one on show.
Node& addPetSheet(const PetRoom& room, Node& page, int pet) {
    Node& sheet = page.addChild("pet " + std::to_string(pet)).hidden();
    Node& figure = addGreetingPet(sheet, pet, {-114, 136}, room.menu.audio);
    Node& padlock = kit::icon(sheet, "asleep", "ui/icon/lock", {-114, 150}, 64).node();
    sheet.add<LockedLook>(pet, figure, padlock);
    addNameCard(sheet, pet);
    // Rows count from 1, as `addSkillRow` expects, which puts row 1 at a height of 70 and row 2 at
    // 0.
    for (int row = 1; row <= std::ssize(skillsOf(pet)); ++row) {
        addSkillRow(room, sheet, pet, row, {0, 140 - 70 * static_cast<float>(row)});
    }
    // The frame round its card in the list.
    kit::picture(sheet, "marker", "pets/egg/marker", listPlace(pet) + Vec2{0, 1}, kListCard + 6.F).node().ordered(1);
    return sheet;
}

void addPetList(Node& page, PetInfoManager& manager, const Handler& toEggs) {
    auto& locks = page.add<PetDataManager>();
    for (int pet = 0; pet < kPetCount; ++pet) {
        // The manager is told which pet was pressed by this text, from "0" to "10".
        const std::string id = std::to_string(pet);
        Node& card = kit::pictureButton(page, "ui/panel/card", listPlace(pet), kListCard,
                                        handler("ShowPetInfo " + id, manager, &PetInfoManager::ShowPetInfo, id));
        addPetPortrait(card, pet, {0, 3}, 62);
        // Veil and padlock hang from one node, so that a single entry in `PetLocks` covers both.
        Node& lock = card.addChild("lock " + id);
        kit::picture(lock, "veil", "ui/panel/card", {0, 0}, kListCard).node().alpha = 0.45F;
        kit::icon(lock, "padlock", "ui/icon/lock", {19, -19}, 30);
        locks.PetLocks.at(pet) = lock;
    }
    Node& egg = kit::pictureButton(page, "ui/panel/card", listPlace(kPetCount), kListCard, toEggs);
    kit::picture(egg, "egg", "pets/egg/asleep", {0, 3}, {46, 58});
    kit::icon(egg, "badge", "ui/round/green", {19, -19}, 28);
    kit::icon(egg, "plus", "ui/glyph/plus", {19, -18}, 19);
}

Node& addDownBar(Node& page, std::string name, std::string_view icon, std::string words) {
    Node& bar = page.addChild(std::move(name)).at(0, kBarHeight).hidden();
    kit::icon(bar, "icon", icon, {-196, 2}, 42);
    kit::label(bar, "words", std::move(words), {-168, 2}, kit::aligned(Align::Left, kit::plum(19, {180, 52})));
    return bar;
}

void addDownBars(const PetRoom& room, Node& page, PetInfoManager& manager, const Handler& toEggs) {
    constexpr Vec2 kButtonPlace{122, 0};
    constexpr Vec2 kButtonSize{196, 64};
    Node& wanted = addDownBar(page, "notOwnedBar", "ui/icon/lock", "Still asleep in an egg somewhere");
    kit::textButton(wanted, "Get an egg", Glaze::Gold, kButtonPlace, kButtonSize, toEggs);

    auto& upgrade = page.add<UpgradePet>();
    upgrade.ap = room.menu.audio;
    Node& owned = addDownBar(page, "ownedBar", "ui/icon/tick", "Comes with you into every level");
    kit::textButton(owned, "Upgrade", Glaze::Green, kButtonPlace, kButtonSize,
                    handler("UpgradeButton", upgrade, &UpgradePet::UpgradeButton));
    // The order counts: first the bar for a pet still in its egg, then the one for a pet the
    // player owns.
    manager.downBars = {wanted, owned};

    const Handler close = handler("ColseUpgradeButton", upgrade, &UpgradePet::ColseUpgradeButton);
    // Each pet has an upgrade panel of its own, but they all share one `UpgradePet` and one close
    // handler.
    for (int pet = 0; pet < kPetCount; ++pet) upgrade.upgradePanels.at(pet) = addUpgradePanel(room, page, pet, close);
}

/// The back key is ignored in the room, and has to work again on the play page.
Handler leavingPets(const PetRoom& room) {
    // `room` is a local of `addPetRoom` and is gone by the time the button is pressed, so the
    // handler keeps a `Ref` to each thing it needs instead.
    return {"closePetPanel", [advert = Ref{room.advert}, menu = Ref{room.menu.menu}] {
                menu->ap->button_click.play();
                advert->closePetPanel();
                menu->resumePlayPage();
            }};
}

}  // namespace

// The manager is made before the list and the bars, because their buttons are wired to it. It is
// returned so that the egg page can be given it.
PetInfoManager& addPetPage(const PetRoom& room, PetRoomScript& card) {
    Node& page = *room.advert.PetPanel;
    auto& manager = page.add<PetInfoManager>();
    manager.ap = room.menu.audio;
    manager.petRoom = card;

    furnishPetPage(page, "pets/room/nursery", leavingPets(room));
    kit::picture(page, "shelf", "ui/panel/bubble", {0, -262}, {476, 284});
    for (int pet = 0; pet < kPetCount; ++pet) manager.pets.at(pet) = addPetSheet(room, page, pet);
    const Handler toEggs = handler("buyPet", room.advert, &PanelPetAds::buyPet);
    addPetList(page, manager, toEggs);
    addDownBars(room, page, manager, toEggs);
    return manager;
}

}  // namespace crumb
