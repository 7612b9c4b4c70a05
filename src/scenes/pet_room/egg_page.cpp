// The hatchery: the egg asleep in its nest, and the pet that comes out of it.

#include "level_screen/effects/when_shown.h"
#include "pets/animation/egg_sound.h"
#include "pets/room/buy_pets.h"
#include "player_data/coin_text.h"
#include "player_data/game_data.h"
#include "scenes/kit/kit.h"
#include "scenes/level/board_style.h"
#include "scenes/pet_room/pet_figures.h"
#include "scenes/pet_room/pet_room.h"
#include "scenes/pet_room/skill_looks.h"

namespace crumb {
namespace {

// Where the egg stands. The nest and the hatching effect are placed from it too, so they move
// along with it.
constexpr Vec2 kEggFoot{0, -48};

Clip eggSleeping(Ref<EggSound> sound) {
    return Clip{"sleep", 6}
        .looped()
        .scale("", {{0, {1, 1}}, {0.17F, {1.03F, 0.97F}}, {0.35F, {1, 1}}, {0.52F, {1.03F, 0.97F}}, {0.7F, {1, 1}}})
        .angle("", {{0.75F, 0}, {0.78F, 6}, {0.81F, -6}, {0.84F, 4}, {0.87F, -3}, {0.9F, 0}})
        .sprites("", {{0.75F, "pets/egg/awake"}, {0.94F, "pets/egg/asleep"}})
        .cue(0.1F, [sound] { sound->PlayEggSleep(); })
        .cue(0.75F, [sound] { sound->PlayEggShake(); });
}

/// As long as the wait for the reveal.
Clip eggHatching(Ref<EggSound> sound) {
    // Sixteen swings, left and right in turn, each wider than the last: the first reaches about
    // 4.7 degrees one way, the last 15 the other. The egg therefore ends the clip tilted, and not
    // upright.
    std::vector<Key<float>> shakes{{0, 0}};
    for (int i = 1; i <= 16; ++i) {
        const float share = static_cast<float>(i) / 16;
        shakes.push_back({share, (i % 2 == 0 ? 1.F : -1.F) * (4 + 11 * share)});
    }
    const auto rattle = [sound] { sound->PlayEggShake(); };
    // The shell cracks at 0.45 seconds and bursts at 0.975, with a rattle at the start and another
    // at 0.825.
    return Clip{"hatch", 1.5F}
        .angle("", shakes)
        .scale("", {{0.6F, {1, 1}}, {1, {1.14F, 1.14F}}})
        .sprites("", {{0, "pets/egg/awake"}, {0.3F, "pets/egg/cracked"}, {0.65F, "pets/egg/bursting"}})
        .cue(0, rattle)
        .cue(0.55F, rattle);
}

Animator& addEgg(Node& panel, AudioPlayer& audio) {
    Node& egg = addPart(panel, "egg", "pets/egg/asleep", kEggFoot, {0, 94});
    auto& sound = egg.add<EggSound>();
    sound.ap = audio;
    auto& animator = egg.add<Animator>().add(eggSleeping(sound)).add(eggHatching(sound));
    // Starts the sleep whenever the egg is shown, so it doesn't stay in the hatching clip when the
    // panel comes back.
    egg.add<WhenShown>([&animator] { animator.play("sleep"); });
    // Added after the egg, so that the nest's rim covers the egg's foot.
    kit::picture(panel, "nest", "pets/egg/nest", kEggFoot + Vec2{0, -4});
    return animator;
}

void addOdds(Node& panel) {
    Node& card = kit::picture(panel, "odds", "ui/panel/bubble", {0, -216}, {420, 182}).node();
    // One row for each grade, 52 apart, at 54, 2 and -50. The card is 182 high and reaches down to
    // -91, so a fourth row, at -102, would fall off it.
    for (float y = 54; const BuyPets::Grade& odds : BuyPets::kOdds) {
        // The medal is that of the row's first pet, so all pets from `firstPet` to `lastPet` have
        // to be of one grade.
        addGradeMedal(card, PetGameData::kGrades.at(odds.firstPet), {-168, y}, 46);
        for (int pet = odds.firstPet; pet <= odds.lastPet; ++pet) {
            // Counted from the row's own first pet, so every row starts at x -112 whatever the
            // pet's number; the third portrait stands at -12.
            addPetPortrait(card, pet, {50 * static_cast<float>(pet - odds.firstPet) - 112, y}, 48);
        }
        kit::label(card, "chance", std::to_string(odds.percent) + "%", {186, y},
                   kit::aligned(Align::Right, kit::plum(24)));
        y -= 52;
    }
}

Node& addHatchEffect(Node& page, Animator& egg) {
    // Beneath the popup of the pet that hatched, which opens as the shell bursts.
    Node& effect = page.addChild("Effect").at(kEggFoot + Vec2{0, 100}).ordered(kit::kPopupOrder - 1).hidden();
    Emitter stars = magicStars(30, 190);
    stars.duration = 1.4F;
    effect.add<ParticleSystem>(stars);
    Emitter chips = magicStars(18, 260);
    chips.sprites = {"pets/egg/chip"};
    chips.colors = {};
    // The chips fly just before the hatching clip ends at 1.5 seconds, as the stars' 1.4 run out.
    // A change in the clip's length has to be carried over to both.
    chips.startDelay = 1.45F;
    chips.lifetime = {0.5F};
    effect.add<ParticleSystem>(chips);
    // Showing the effect is what sets the egg hatching, so the two start at the same moment and
    // `BuyPets` needs only the one node.
    effect.add<WhenShown>([&egg] { egg.play("hatch"); });
    return effect;
}

// Builds all the pets ahead of time, each in a hidden group, and files each group under its pet
// number, so that the draw has only to show one. `at` throws if `draw.pets` has fewer places than
// there are pets.
void addHatchedPets(const PetRoom& room, Node& dialog, BuyPets& draw) {
    kit::shine(dialog, {0, 84}, 290);
    for (int pet = 0; pet < kPetCount; ++pet) {
        Node& hatched = dialog.addChild("hatched " + std::to_string(pet)).hidden();
        addGreetingPet(hatched, pet, {0, -6}, room.menu.audio).scaled(0.92F);
        kit::label(hatched, "name", std::string{GameData::PetName.at(pet)} + " " + petSpecies(pet), {0, -52},
                   kit::plum(30));
        draw.pets.at(pet) = hatched;
    }
    for (const float side : {-1.F, 1.F}) {
        // The two halves mirror each other: the left one leans by 24 degrees, the right one by
        // -24.
        kit::picture(dialog, "shell", "pets/egg/shell", {side * 118, 8}, {88, 60}).node().angle = side * -24;
    }
}

void addHatchResult(const PetRoom& room, Node& page, BuyPets& draw) {
    const auto result = kit::popup(page, "PanelBuyPetOver", "It hatched!", {420, 530});
    Node& dialog = result.dialog;
    draw.PanelBuyPetOver = result.root;
    result.root.child("shield").add<kit::FadeIn>();
    // It grows out of the burst egg as the room dims, rather than standing whole on a room not dimmed yet.
    dialog.get<kit::PopIn>()->setEnabled(false);
    dialog.add<kit::PopIn>(0.15F);
    addHatchedPets(room, dialog, draw);
    draw.PetGrade = addGradeMedal(dialog, "", {136, 140}, 80);
    draw.PetGrade->node().name = "PetGrade";

    kit::label(dialog, "welcome", "A new friend for your nursery!", {0, -112}, kit::plum(21));
    // It lies over the welcome.
    Node& again = kit::picture(dialog, "label_oldpet", "ui/panel/card", {0, -114}, {344, 80}).node().hidden();
    kit::label(again, "words", "An old friend, glad to see you!", {0, 18}, kit::plum(19));
    draw.label_oldpet = again;
    // Next to the card in the dialog and not inside it, so it has to be shown and hidden on its
    // own. The card spans y -154 to -74: its words stand at -96, and the levels at -126 fall just
    // beneath them.
    draw.lvUpgrade = dialog.addChild("lvUpgrade").hidden();
    const Change level = addChange(*draw.lvUpgrade, {0, -126}, 26);
    draw.lv_before = level.before;
    draw.lv_after = level.after;
    kit::textButton(dialog, "Hello!", kit::Glaze::Green, {0, -196}, {210, 64},
                    handler("CloseBuyPet", draw, &BuyPets::CloseBuyPet));
}

}  // namespace

void addEggPage(const PetRoom& room, PetInfoManager& petPage) {
    // The page is the empty node that `addPetAdvert` made, so the advert has to exist by now.
    Node& page = *room.advert.BuyPetsPanel;
    auto& draw = page.add<BuyPets>();
    draw.ap = room.menu.audio;
    draw.petmanager = petPage;
    draw.ShopPanel = room.shop;
    // Comes before the panel, so the room's picture lies behind the egg. Going back is the
    // advert's business, not the draw's.
    furnishPetPage(page, "pets/room/hatchery",
                   handler("Back_BuyPetPanel", room.advert, &PanelPetAds::Back_BuyPetPanel));

    Node& panel = page.addChild("PanelBuyPet");
    draw.PanelBuyPet = panel;
    kit::label(panel, "question", "Who's inside?", {0, 208}, kit::white(36));
    // The inner call runs first and puts the egg in the panel, since the effect needs the egg's
    // animator. The effect itself hangs on the page, so that its order can place it over the panel
    // and beneath the result.
    draw.Effect = addHatchEffect(page, addEgg(panel, room.menu.audio));
    addOdds(panel);
    // The caption is made from the same constant that `BuyPets` holds as the price, so a new price
    // shows here by itself.
    kit::iconTextButton(panel, "ui/icon/coin", setCoinNumberFont(BuyPets::kEggPrice), kit::Glaze::Gold, {0, -350},
                        {240, 76}, handler("buyPets", draw, &BuyPets::buyPets));
    addHatchResult(room, page, draw);
}

}  // namespace crumb
