// The strip above the board: the baker, and beside her the bear or the five animals. Lengths are screen points, and
// every figure stands with its feet on its node.

#include "level_rules/winning_conditions.h"
#include "level_screen/characters/anchor_multi_resolution.h"
#include "level_screen/characters/animation_conterol.h"
#include "level_screen/characters/bear_animation_control.h"
#include "level_screen/characters/tappable_animals.h"
#include "level_screen/effects/when_shown.h"
#include "level_screen/game_ui_manager.h"
#include "platform/input/collider.h"
#include "scenes/level/board_art.h"
#include "scenes/level/board_style.h"
#include "scenes/level/effect_recipes.h"

namespace crumb {
namespace {

// The stage's inset from the screen edge and the height of bearTransform in addStage both start
// from this, so the two must move together.
constexpr float kFloorHeight = 182;
constexpr float kBakerX = -180;
// Added on the bear's outer node and taken off again on the figure below it: 44 - 44 = 0, so his
// feet stay on the floor.
constexpr float kBearChestHeight = 44;

// Clips find the moving parts by these paths, so they must match the child names given in
// addBaker, addBear and addAnimal.
constexpr const char* kBody = "body";
constexpr const char* kHead = "body/head";
constexpr const char* kLeftArm = "body/left";
constexpr const char* kRightArm = "body/right";

std::string figureArt(const std::string& name) {
    return "stage/figures/" + name;
}

// The picture counts as 56 points wide, so the baker's shadow has scale 1 and the bear's, at 84,
// has 1.5.
void addShadow(Node& figure, float width) {
    addPart(figure, "shadow", "stage/animals/shadow", {0, 1}).scaled(width / 56);
}

/// The arms mirror each other; a positive angle lifts them outwards.
Clip& liftArms(Clip& clip, std::vector<Key<float>> keys) {
    clip.angle(kRightArm, keys);
    // The keys came in by value, so flipping them here leaves the caller's list and the right
    // arm's track alone: 38 on the right becomes -38 on the left.
    for (Key<float>& key : keys) key.value = -key.value;
    return clip.angle(kLeftArm, keys);
}

/// A crouch, a leap and a landing, done by `end`.
Clip& hop(Clip& clip, float height, float end) {
    // Key times are fractions of the clip. With an end of 0.7 in a clip of 1.1 s, the feet leave
    // the floor at 0.12 s, the top comes at 0.39 s and the landing at 0.65 s.
    return clip
        .move(kBody,
              {{end * 0.15F, {0, 0}}, {end * 0.5F, {0, height}, Ease::OutQuad}, {end * 0.85F, {0, 0}, Ease::InQuad}})
        .scale(kBody, {{0, {1, 1}},
                       {end * 0.15F, {1.1F, 0.88F}},
                       {end * 0.4F, {0.95F, 1.06F}},
                       {end * 0.8F, {1, 1}},
                       {end * 0.9F, {1.08F, 0.92F}},
                       {end, {1, 1}}});
}

// Ties a clip to one value of the tag parameter, so a controller picks a clip by setting a number.
// Each tag of a figure needs its own clip name.
void steer(Animator& animator, int tag, const Clip& clip) {
    animator.add(clip).when(std::string{TaggedFigure::kTagParameter}, tag, clip.name);
}

void addBakerClips(Animator& animator) {
    const std::vector<Key<std::string>> glad{{0, figureArt("baker_glad")}};
    Clip idle = swelling("idle", kBody, 3.2F, {1.01F, 1.03F});
    // The moving tracks start and end on the same value, so a repeat shows no jerk. The blink
    // lasts from 0.8 to 0.85 of 3.2 s, which is 0.16 s.
    idle.move(kHead, {{0, {0, 0}}, {0.5F, {0, -1.5F}}, {1, {0, 0}}})
        .angle("body/tail", {{0, 0}, {0.25F, 14}, {0.5F, 0}, {0.75F, 14}, {1, 0}})
        .angle(kRightArm, {{0, 0}, {0.15F, 18}, {0.3F, 0}, {0.45F, 18}, {0.6F, 0}})
        .sprites(kHead,
                 {{0, figureArt("baker_head")}, {0.8F, figureArt("baker_blink")}, {0.85F, figureArt("baker_head")}});
    steer(animator, AnimationConterol::kIdle, idle);

    // She is called back at 70% of the jump, so she has landed by then.
    Clip jump{"jump", 1.1F};
    // hop and liftArms change the clip they are given and hand it back, so the result can be
    // dropped here and `jump` still holds all the tracks.
    liftArms(hop(jump, 14, 0.7F).sprites(kHead, glad), {{0, 0}, {0.3F, 38}, {0.7F, 0}});
    steer(animator, AnimationConterol::kJump, jump);

    Clip win = Clip{"win", 0.7F}.looped();
    // The hop fills the whole clip, and the arms begin and end at 10, so one leap runs into the
    // next without a break.
    liftArms(hop(win, 12, 1).sprites(kHead, glad), {{0, 10}, {0.5F, 42}, {1, 10}});
    steer(animator, AnimationConterol::kWin, win);

    Clip fail{"fail", 0.8F};
    // The last keys stay away from rest: the head ends tilted by 9 and 4 points lower, and the
    // negative arm angle lets the arms droop where a positive one would lift them.
    fail.sprites(kHead, {{0, figureArt("baker_sad")}})
        .angle(kHead, {{0, 0}, {1, 9}})
        .move(kHead, {{0, {0, 0}}, {1, {0, -4}}});
    steer(animator, AnimationConterol::kFail, liftArms(fail, {{0, 0}, {1, -28}}));
    animator.play("idle");
}

AnimationConterol& addBaker(Node& stage) {
    Node& baker = stage.addChild("ac").at(kBakerX, 0);
    addShadow(baker, 56);
    Node& body = baker.addChild(kBody);
    addPart(body, "tail", figureArt("baker_tail"), {-14, 12}, {-11, 11});
    addPart(body, "left", figureArt("baker_arm"), {-11, 33}, {0, -9}).angle = -42;
    Node& right = addPart(body, "right", figureArt("baker_arm"), {11, 33}, {0, -9});
    right.angle = 52;
    // The whisk hangs on the right arm and not on the body, so the idle swings of that arm carry
    // it along without a track of its own.
    addPart(right, "whisk", figureArt("baker_whisk"), {0, -18}, {0, 12}).angle = -88;
    addPart(body, "dress", figureArt("baker_body"), {0, 20});
    addPart(body, "head", figureArt("baker_head"), {0, 36}, {0, 32});
    addBakerClips(baker.add<Animator>());
    return baker.add<AnimationConterol>();
}

void addBearClips(Animator& animator) {
    Clip idle = swelling("idle", kBody, 2.2F, {1.03F, 0.98F});
    idle.move(kHead, {{0, {-1.5F, 0}}, {0.5F, {1.5F, -1}}, {1, {-1.5F, 0}}});
    steer(animator, BearAnimationControl::kIdle, liftArms(idle, {{0, 0}, {0.5F, 9}, {1, 0}}));

    Clip attack{"attack", 1};
    // The arms are up from 0.15 to 0.4, which spans the top of the leap at 0.35, and down at 0.65,
    // before the hop settles at 0.7.
    hop(attack, 8, 0.7F).sprites(kHead, {{0, figureArt("bear_roar")}});
    steer(animator, BearAnimationControl::kAttack, liftArms(attack, {{0, 0}, {0.15F, 72}, {0.4F, 72}, {0.65F, 0}}));

    Clip hit{"hit", 0.6F};
    // Squash, head and arms start away from rest, so the blow shows on the first frame. All are
    // back by 0.7 of the clip, at 0.42 s.
    hit.sprites(kHead, {{0, figureArt("bear_hurt")}})
        .scale(kBody, {{0, {1.14F, 0.86F}}, {0.7F, {1, 1}, Ease::OutElastic}})
        .angle(kHead, {{0, 12}, {0.3F, -8}, {0.65F, 0}});
    steer(animator, BearAnimationControl::kHit, liftArms(hit, {{0, 60}, {0.65F, 0}}));

    Clip dead{"dead", 1.8F};
    // He rocks until 0.26, then topples to 80 degrees by 0.9 s (0.5 of 1.8 s). The fade runs from
    // 0.99 s to 1.26 s, so he is down before he starts to vanish.
    dead.sprites(kHead, {{0, figureArt("bear_beaten")}})
        .angle(kBody, {{0, 0}, {0.1F, -8}, {0.2F, 8}, {0.26F, -6}, {0.5F, 80, Ease::OutBounce}})
        .move(kBody, {{0.26F, {0, 0}}, {0.4F, {14, 22}}})
        .alpha("", {{0.55F, 1}, {0.7F, 0}});
    steer(animator, BearAnimationControl::kDead, dead);
    animator.play("idle");
}

BearAnimationControl& addBear(Node& stage) {
    // Hits land on his node, so it is at his chest.
    Node& chest = stage.addChild("bac").at(0, kBearChestHeight);
    Node& bear = chest.addChild("figure").at(0, -kBearChestHeight);
    addShadow(bear, 84);
    Node& body = bear.addChild(kBody);
    addPart(body, "left", figureArt("bear_arm"), {-21, 46}, {0, -12}).angle = -38;
    addPart(body, "right", figureArt("bear_arm"), {21, 46}, {0, -12}).angle = 38;
    addPart(body, "belly", figureArt("bear_body"), {0, 27});
    addPart(body, "head", figureArt("bear_head"), {0, 50}, {0, 25});
    // The animator sits on the figure while the control sits on its parent, unlike the baker, who
    // has both on one node.
    addBearClips(bear.add<Animator>());

    auto& control = chest.add<BearAnimationControl>();
    control.hitBearEffect =
        fx::effect("hitBearEffect", {fx::glow(fx::kWhite, 6, 0.2F)}, {fx::burst("star", {fx::kGold}, 5, 1.6F, 4.5F)});
    return control;
}

// An animal is a single picture under the body path, so it can share hop with the figures but has
// no arms to lift. The template argument is the script that goes on its node.
template <class Animal>
void addAnimal(Node& stage, const std::string& name, float x, float breathSeconds) {
    const std::string sprite = "stage/animals/" + name;
    Node& animal = stage.addChild(name).at(x, 0).scaled(0.92F);
    addShadow(animal, 38);
    addPart(animal, kBody, sprite, {0, 0}, {0, 26});
    // The node is at the feet, so the touch area is raised to cover the body.
    animal.add<Collider>(Vec2{52, 58}, Vec2{0, 27});

    Clip click{"click", 0.7F};
    // This adds a suffix to the sprite's name, so a new animal needs a second picture ending in
    // "_glad". The clip is tied to no tag, unlike those that go through steer.
    hop(click, 24, 1).sprites(kBody, {{0, sprite + "_glad"}});
    animal.add<Animator>().add(swelling("idle", kBody, breathSeconds, {0.98F, 1.05F})).add(click).play("idle");
    animal.add<Animal>();
}

void addAnimals(Node& stage) {
    // The breaths differ in length, from 1.5 to 2.7 s, so the animals do not swell in step.
    addAnimal<SquirrelAnimation>(stage, "squirrel", -102, 1.5F);
    addAnimal<GoatAnimation>(stage, "goat", -51, 2.1F);
    addAnimal<DaxiangAnimation>(stage, "elephant", 0, 2.7F);
    addAnimal<RaccoonAnimation>(stage, "raccoon", 51, 1.9F);
    addAnimal<SkunkAnimation>(stage, "skunk", 104, 2.3F);
}

/// The baker cheers or mopes with the result.
void tieBakerToResult(GameUIManager& gum) {
    // The handlers outlive this call, so they keep a Ref of their own. They read `ac` when a panel
    // shows, not now. Both panels must already be set on the screen.
    const Ref<GameUIManager> screen = gum;
    gum.GameWinPanel->add<WhenShown>([screen] { screen->makeAinmationWin(); });
    gum.GameLosePanel->add<WhenShown>([screen] { screen->ac->AnimationStateMachine(GirlAnimaitonState::Fail); });
}

}  // namespace

void addStage(LevelScene& scene) {
    // The root is measured in world units, so this scale lets everything below it be placed in
    // screen points.
    Node& stage = scene.root.addChild("stage").scaled(unitsPerPoint(scene.camera));
    stage.add<AnchorMultiResolution>().pixelInsetY = kFloorHeight;
    // Behind the pieces that drop in and the board's crust.
    stage.localPosition.z = 30;

    // The level object must already carry its GameUIManager, since the result is used without a
    // check.
    GameUIManager& gum = *scene.levelObject.get<GameUIManager>();
    gum.ac = addBaker(stage);
    tieBakerToResult(gum);
    gum.bac = addBear(stage);
    gum.bac->gum = gum;
    // The bear is built in every level and only switched off where he has no part, so `bac` is set
    // either way. The animals are not built at all beside an active bear, whose place at x = 0 is
    // also the elephant's.
    gum.bac->node().setActive(scene.wc.isAttackBearGame);
    // The animals keep away from the bear.
    if (!scene.wc.isAttackBearGame) addAnimals(stage);

    Node& chest = scene.ui.addChild("bearTransform").at(0, kFloorHeight + kBearChestHeight);
    scene.gm.bearTransform = scene.gm.bearTransform1 = chest;
}

}  // namespace crumb
