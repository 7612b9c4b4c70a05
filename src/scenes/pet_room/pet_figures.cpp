/*
 * Builds each pet from its row in one table of breeds. A row with a flourish gets a tree of
 * joints, an animator with three clips and a driver whose states choose among them; the row
 * without one gets a single image stepped through its frames, and a different driver. `dressAsPet`
 * makes that choice, and `addGreetingPet` sets either driver going when the figure is shown. The
 * joint names are the paths the clips use, so the two have to change together.
 */
#include "scenes/pet_room/pet_figures.h"

#include "level_screen/characters/tagged_figure.h"
#include "level_screen/effects/when_shown.h"
#include "pets/animation/animation_machine_controller.h"
#include "pets/animation/pet_animation_control.h"
#include "scenes/kit/pictures.h"
#include "scenes/level/board_style.h"
#include "scenes/pet_room/pet_clips.h"

namespace crumb {
namespace {

struct Breed {
    const char* sheet;
    const char* species;
    Vec2 rightEye;            ///< From the feet.
    void (*flourish)(Clip&);  ///< Null for the one that is drawn frame by frame.
};

// The pet's number is its index here, so moving a row renumbers the animals. A missing row would
// still compile and leave a null `sheet`.
constexpr std::array<Breed, kPetCount> kBreeds{{
    {"ernest", "puppy", {23, 104}, pet_clips::wag},
    {"gavin", "piglet", {26, 108}, pet_clips::wiggle},
    {"felix", "kitten", {24, 102}, pet_clips::stretch},
    {"ramya", "duckling", {24, 106}, pet_clips::waddle},
    {"luther", "frog", {33, 130}, pet_clips::leap},
    {"posy", "bunny", {}, nullptr},
    {"ivan", "panda", {25, 103}, pet_clips::rock},
    {"orenda", "owl", {24, 104}, pet_clips::ponder},
    {"nissa", "fox", {24, 104}, pet_clips::pounce},
    {"tesia", "unicorn", {25, 104}, pet_clips::prance},
    {"hubery", "dragon", {25, 106}, pet_clips::hover},
}};

// The point the head turns about, from the feet. Parts of the head are placed relative to it, so
// an eye at {23, 104} goes to {23, 44} and its partner to {-23, 44}.
constexpr Vec2 kNeck{0, 60};

std::string sheetOf(int pet) {
    return std::string{"pets/"} + kBreeds.at(pet).sheet + "/";
}

/// The sheets draw the right one of a pair. The left is the same under a mirror, so one angle moves both alike.
void addPair(Node& parent, const std::string& name, const std::string& sprite, Vec2 pivot, Vec2 middle) {
    for (const std::string side : {"left", "right"}) {
        Node& half = parent.find(side) ? parent.child(side) : parent.addChild(side);
        if (side == "left") half.localScale.x = -1;
        // The node stands on the joint and the image is shifted from it, so that a turn swings the
        // part about the joint. An arm with its joint at {26, 56} and its middle at {48, 46} gets
        // the offset {22, -10}. The node is made even if the sheet has no such sprite, so a clip
        // that names it still has a node to move.
        Node& part = half.addChild(name).at(pivot);
        part.add<Image>(hasSprite(sprite) ? sprite : "").offset = middle - pivot;
    }
}

void addJoints(Node& figure, int pet) {
    const std::string sheet = sheetOf(pet);
    Node& body = figure.addChild("body");
    addPart(body, "tail", sheet + "tail", {28, 18}, {24, 28});
    addPair(body, "arm", sheet + "arm", {26, 56}, {48, 46});
    addPart(body, "torso", sheet + "body", {0, 36});
    Node& head = body.addChild("head").at(kNeck);
    addPair(head, "ear", sheet + "ear", Vec2{36, 136} - kNeck, Vec2{50, 128} - kNeck);
    addPart(head, "face", sheet + "head", Vec2{0, 120} - kNeck);
    const Vec2 eye = kBreeds.at(pet).rightEye - kNeck;
    addPart(head, "leftEye", "pets/face/open", {-eye.x, eye.y});
    addPart(head, "rightEye", "pets/face/open", eye);
}

void dressWithJoints(Node& figure, int pet, Ref<AudioPlayer> voice) {
    using Driver = AnimationMachineController;
    addJoints(figure, pet);
    auto& animator = figure.add<Animator>();
    auto& driver = figure.add<Driver>();
    driver.PetSoundId = pet;
    driver.ap = voice;

    const auto steer = [&animator](int tag, const Clip& clip) {
        animator.add(clip).when(std::string{TaggedFigure::kTagParameter}, tag, clip.name);
    };
    const auto speak = [ref = Ref{driver}] { ref->PlayPetSound(); };
    steer(Driver::Pet_State0, pet_clips::rest());
    steer(Driver::Pet_State1, pet_clips::act("flourish", kBreeds.at(pet).flourish).cue(0.1F, speak));
    steer(Driver::Pet_State2, pet_clips::act("skill", pet_clips::somersault).cue(0.1F, speak));
    // This has to be the name that `pet_clips::rest` gives its clip.
    animator.play("rest");
}

void dressWithFrames(Node& figure, int pet, Ref<AudioPlayer> voice) {
    constexpr float kFramesPerSecond = 7;
    Image& frame = *addPart(figure, "body", "", {0, 0}, {0, 108}).get<Image>();
    auto& driver = figure.add<PetAnimationControl>();
    // This counts from 1 while `pet` counts from 0, so pet 5 gets the prefix "chongwu6_idle1_".
    driver.Pet_id = std::to_string(pet + 1);
    driver.ap = voice;
    figure.add<SpriteAnimation>(frame, sheetOf(pet), kFramesPerSecond).setPrefix("chongwu" + driver.Pet_id + "_idle1_");
    figure.add<Animator>().add(swelling("breathe", "body", 2.2F, {1.02F, 0.975F})).play("breathe");
}

}  // namespace

std::string petPortrait(int pet) {
    return sheetOf(pet) + "portrait";
}

Node& addPetPortrait(Node& parent, int pet, Vec2 at, float height) {
    return kit::picture(parent, "portrait", petPortrait(pet), at, {height * 0.95F, height}).node();
}

std::string petSpecies(int pet) {
    return std::string{"the "} + kBreeds.at(pet).species;
}

// The shadow is a sibling of the body. The clips move just the body and what hangs from it, so the
// shadow stays on the ground during a hop.
void dressAsPet(Node& figure, int pet, Ref<AudioPlayer> voice) {
    addPart(figure, "shadow", "pets/face/shadow", {0, 2});
    (kBreeds.at(pet).flourish ? dressWithJoints : dressWithFrames)(figure, pet, voice);
}

Node& addGreetingPet(Node& parent, int pet, Vec2 feet, Ref<AudioPlayer> voice) {
    Node& figure = parent.addChild(kBreeds.at(pet).sheet).at(feet);
    dressAsPet(figure, pet, voice);
    // `dressAsPet` has added one of the two drivers, so just one of these lookups finds anything.
    figure.add<WhenShown>([&figure] {
        if (auto* jointed = figure.get<AnimationMachineController>()) jointed->ChangePetAnimIdel2();
        if (auto* framed = figure.get<PetAnimationControl>()) framed->ChangePetAnimIdel2();
    });
    return figure;
}

}  // namespace crumb
