/*
 * Builds every pet twice, as a figure with its skill on the stage and as a portrait on the win
 * panel, all of them hidden, and lists both sets by pet number so that one can be shown later. The
 * effects shared by the pets come first, since each skill component keeps a link to them and
 * jointed pets hook onto the first trail. The code relies on the labels and the coin display that
 * the level screen has stored in `GameUIManager`.
 */
#include "scenes/level/level_pet.h"

#include <algorithm>

#include "level_screen/boosters/booster_table.h"
#include "level_screen/effects/magic_time.h"
#include "level_screen/effects/when_shown.h"
#include "level_screen/result/game_win_add_coin_skill.h"
#include "pets/animation/animation_machine_controller.h"
#include "pets/animation/pet_animation_control.h"
#include "pets/skills/pet_skills.h"
#include "scenes/level/interface/parts.h"
#include "scenes/pet_room/pet_figures.h"
#include "scenes/pet_room/skill_looks.h"

namespace crumb {
namespace {

constexpr Vec2 kPetSeat{186, 196};
constexpr float kPetScale = 0.43F;
constexpr Vec2 kSkillIconPlace{0, 226};

template <class... Skills>
PetsFather& addOneOf(Node& figure, int index) {
    // The unary plus turns each lambda into a plain function pointer. Without it every element
    // would have a type of its own and the array could not be formed. An index outside the list
    // makes `at` throw.
    constexpr std::array kAdders{+[](Node& node) -> PetsFather& { return node.add<Skills>(); }...};
    return kAdders.at(index)(figure);
}

// Pets count from 0 and the components from 1: pet 0 gets `PetSkill_1` and pet 10 gets
// `PetSkill_11`. The order of the list is therefore the numbering of the pets.
PetsFather& addSkillComponent(Node& figure, int pet) {
    return addOneOf<PetSkill_1, PetSkill_2, PetSkill_3, PetSkill_4, PetSkill_5, PetSkill_6, PetSkill_7, PetSkill_8,
                    PetSkill_9, PetSkill_10, PetSkill_11>(figure, pet);
}

/// The pet says hello over the board and flies to its seat, before the goals slide in.
Clip petEntrance() {
    // The clip moves the figure's parent relative to the seat, so a place on the screen has the
    // seat taken off: {0, -130} becomes {-186, -326}, and {0, 0} is the seat itself.
    const Vec2 overTheBoard = Vec2{0, -130} - kPetSeat;
    // The figure below is already scaled to 0.43. Dividing by that shows the pet at 1.15 of its
    // full size while it is over the board.
    const Vec2 large{1.15F / kPetScale};
    return Clip{"entrance", 2}
        .move("", {{0.72F, overTheBoard}, {0.88F, {-50, 36}, Ease::InOutQuad}, {1, {0, 0}, Ease::OutBounce}})
        .scale("", {{0, {0, 0}}, {0.14F, large, Ease::OutBack}, {0.72F, large}, {0.92F, {1, 1}}})
        .alpha("halo", {{0.62F, 1}, {0.74F, 0}});
}

void addPetEntrance(Node& arrival, Node& figure, LevelScene& scene) {
    // Must equal the key in `petEntrance` at which the pet leaves the board, or the sound of the
    // flight is out of step.
    constexpr float kTakeOff = 0.72F;
    Clip clip = petEntrance();
    // `dressAsPet` has left one of two animation components on the figure, and the entrance is
    // cued through the one that is there. The cues hold references to components on this same
    // branch of nodes.
    if (auto* jointed = figure.get<AnimationMachineController>()) {
        auto& sounds = arrival.add<PlayPetSoundInGame>();
        sounds.AMC = jointed;
        clip.cue(0.03F, [&sounds] { sounds.ChangePetAnim(); }).cue(kTakeOff, [&sounds] { sounds.PlayPetFlySound(); });
    } else {
        auto& framed = *figure.get<PetAnimationControl>();
        framed.wc = scene.wc;
        clip.cue(0, [&framed] { framed.ap->pet_comeIn.play(); }).cue(kTakeOff, [&framed] { framed.PlayPetFlySound(); });
    }
    arrival.add<Animator>().add(clip).play(clip.name);
}

void addChargeCounter(Node& seat, PetsFather& skills) {
    const auto rows = skillsOf(skills.petId());
    // Only the first skill that charges is counted. A pet without one gets no counter, and its
    // `SkillInfoBorder` and `SkillLabel` are left as they were.
    const auto charge = std::ranges::find(rows, SkillTrigger::Charge, &SkillRow::trigger);
    if (charge == rows.end()) return;
    Node& border = seat.addChild("SkillInfoBorder").at(2, -5).hidden();
    kit::strip(border, "pill", "ui/panel/pill", {0, 0}, {66, 24});
    kit::icon(border, "counted", countedSprite(*charge), {-28, 0}, 28);
    skills.SkillInfoBorder = border;
    skills.SkillLabel = kit::label(border, "SkillLabel", "", {8, 0}, kit::plum(17));
}

/// Hidden until the pet turns out to be the chosen one.
Node& addSeatedPet(LevelScene& scene, PetSkillProduceInGame& effects, int pet) {
    Node& seat = effects.node().addChild("pet " + std::to_string(pet)).at(kPetSeat).hidden();
    Node& arrival = seat.addChild("arrival");
    kit::icon(arrival, "halo", "ui/light/glow", {0, 52}, 190);
    Node& figure = arrival.addChild("figure").at(0, 4).scaled(kPetScale);
    // Has to come before the entrance, which asks the figure for the animation component.
    dressAsPet(figure, pet, scene.audio);
    addPetEntrance(arrival, figure, scene);

    PetsFather& skills = addSkillComponent(figure, pet);
    skills.PSP = effects;
    skills.gm = scene.gm;
    addChargeCounter(seat, skills);
    // Posy's own component starts her leap.
    if (!figure.get<AnimationMachineController>()) return seat;
    // The trail is shared, so each jointed pet adds a callback to the same node and all of them
    // run when it shows. The `live` check keeps the pets that are not in play from leaping and
    // making a sound.
    effects.TuoWeiEffect->add<WhenShown>([&skills] {
        if (!skills.live()) return;
        skills.ChangePetAnim();
        skills.PlayPetFlySound();
    });
    return seat;
}

Node& addPetTrail(Node& parent, std::string name, Vec2 at) {
    Node& trail = parent.addChild(std::move(name)).at(at).ordered(1).hidden();
    kit::icon(trail, "glow", "ui/light/glow", {0, 0}, 84);
    Emitter stars = magicStars(14, 34);
    stars.duration = 0.4F;
    stars.loop = true;
    trail.add<ParticleSystem>(stars);
    kit::icon(trail, "star", "ui/icon/star", {0, 0}, 34);
    return trail;
}

void addSkillIcons(PetSkillProduceInGame& effects, GameUIManager& gum) {
    Node& root = effects.node();
    for (int number = 0; number < kSkillNumbers; ++number) {
        // The same number picks the gift, the icon and the target, so the values of `PetGift` must
        // match the places in both arrays.
        const auto gift = static_cast<PetGift>(number);
        Node& icon = root.addChild("SkillsImg " + std::to_string(number)).at(kSkillIconPlace).ordered(1).hidden();
        icon.add<kit::PopIn>(0.2F);
        kit::shine(icon, {0, 0}, 150);
        addGiftIcon(icon, gift, {0, 0}, 80);
        effects.SkillsImg.at(number) = icon;

        // Where the gift flies to. A booster gets a marker node at the place of its button, extra
        // moves go to the number on the dial, and any other gift leaves the target unset.
        Ref<Node>& target = effects.Skill_to_transform.at(number);
        if (const int tag = boosterTagOf(gift)) target = root.addChild("target").at(boosterButtonPlace(tag));
        if (movesOf(gift) > 0) target = gum.moveleftLable->node();
    }
}

PetSkillProduceInGame& addSkillEffects(LevelScene& scene, GameUIManager& gum) {
    Node& root = scene.ui.addChild("Pets").ordered(kFlyingOrder);
    auto& effects = root.add<PetSkillProduceInGame>();
    effects.gm = scene.gm;
    effects.gum = gum;
    effects.WC = scene.wc;
    addSkillIcons(effects, gum);
    // The first trail starts 44 points above the seat, the second where the skill icon appears.
    effects.TuoWeiEffect = addPetTrail(root, "TuoWeiEffect", kPetSeat + Vec2{0, 44});
    effects.TuoWeiEffect1 = addPetTrail(root, "TuoWeiEffect1", kSkillIconPlace);
    effects.SkillEffect = root.addChild("SkillEffect").at(kSkillIconPlace).ordered(1).hidden();
    effects.SkillEffect->add<ParticleSystem>(magicStars(16, 110));
    // The component is looked up now and used each time the effect shows, so it must be on the
    // level object before the pet is added.
    effects.SkillEffect->add<WhenShown>([magic = scene.levelObject.get<MagicTime>()] { magic->doMagicTime(); });
    return effects;
}

}  // namespace

void addLevelPet(LevelScene& scene) {
    GameUIManager& gum = *scene.levelObject.get<GameUIManager>();
    PetSkillProduceInGame& effects = addSkillEffects(scene, gum);
    auto& choice = effects.node().add<PetChoice>();
    gum.winCoins->petBonus = winBonusOfChosenPet;
    Node& winSeat = gum.winCoins->node().child("petSeat");
    // Seat and portrait go into their lists at the same index, which is the pet's number.
    for (int pet = 0; pet < kPetCount; ++pet) {
        choice.Pets.at(pet) = addSeatedPet(scene, effects, pet);
        Node& portrait = addPetPortrait(winSeat, pet, {0, 0}, 76).hidden();
        portrait.add<kit::PopIn>(0.2F);
        gum.winCoins->Pets.at(pet) = portrait;
    }
}

}  // namespace crumb
