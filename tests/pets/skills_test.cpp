/*
 * Checks what a pet gives in a level and how it moves and sounds there. For the gifts, holdings
 * takes stock of the board, the moves and the purse, and gainsDuring subtracts the stock before a
 * stretch of play from the stock after it. The table of outings lists what pets give at chosen
 * levels, and one test walks through it by setting matchCount by hand instead of matching pieces.
 * The animation tests watch the animator, the sprite frames and the number of times a sound was
 * played. A pet is saved before its level is entered.
 */
#include "../level_screen/screen_level.h"
#include "pet_save.h"
#include "pets/animation/animation_machine_controller.h"
#include "pets/skills/pet_skills.h"
#include "platform/widgets/sprite_animation.h"
#include "support/test_level.h"

namespace crumb {
namespace {

/// All that a pet can give in a level.
struct Gains {
    int lines = 0, bombs = 0, moves = 0, ref = 0, one = 0, nine = 0, h = 0, coins = 0;

    // As an array the gains can be subtracted and compared field by field.
    auto fields() const { return std::array{lines, bombs, moves, ref, one, nine, h, coins}; }
};

Gains holdings() {
    const auto pieces = [](PieceKind kind) {
        // An empty cell has no piece to ask, so isFilled has to be tested before pd is followed.
        return static_cast<int>(std::ranges::count_if(
            gm().board, [kind](const Board* cell) { return cell->isFilled() && cell->pd()->kind == kind; }));
    };
    const auto& save = playerData().data;
    // The values go in by position, so their order must follow the fields of Gains.
    return {pieces(PieceKind::Horizontal) + pieces(PieceKind::Vertical),
            pieces(PieceKind::Bomb),
            static_cast<int>(ScreenLevel::gum().moveleftLable->number()),
            save.property_ref,
            save.property_num_one,
            save.property_num_nine,
            save.property_num_h,
            save.coin_count};
}

auto gainsDuring(const std::function<void()>& play) {
    const auto before = holdings().fields();
    play();
    auto gains = holdings().fields();
    // The order of the ranges makes this after minus before: 200 coins that become 250 give 50.
    // Whatever was spent meanwhile would show as a negative number.
    std::ranges::transform(gains, before, gains.begin(), std::minus{});
    return gains;
}

/// The goal reads the same counts as the pets, so it lies beyond all that charges one.
constexpr int kFarGoal = 5000;

LevelFile longLevel() {
    return ScreenLevel::asking(kFarGoal);
}

// One line of the table. {5, 5, kBomb, 150, kAll, {.coins = 54}} reads: pet 5 at level 5 gives a
// bomb at the start, then 54 coins once 150 pieces of any colour are matched, and nothing extra
// for winning.
struct Outing {
    int pet;
    int level;
    Gains atStart{};
    int pieces = 0;  ///< 0 without a charge skill.
    int colour = kAllColours;
    Gains charged{};
    // Coins on top of the 200 that a win pays here; with a bonus the pet's portrait is shown as
    // well.
    int winBonus = 0;
};

constexpr Gains kLine{.lines = 1}, kBomb{.bombs = 1}, kTwo{.moves = 2}, kThree{.moves = 3};
constexpr Gains kRef{.ref = 1}, kOne{.one = 1}, kNine{.nine = 1}, kRow{.h = 1};
constexpr int kAll = kAllColours;

// clang-format off
const Outing kOutings[] = {
    {0, 1, kLine}, {0, 5, kLine}, {0, 8, kLine}, {0, 10, kLine},
    {1, 1, {}, 40, 0, kOne}, {1, 5, {}, 36, 0, kOne}, {1, 8, {}, 33, 0, kOne}, {1, 10, {}, 30, 0, kOne},
    {2, 1, kBomb}, {2, 5, kBomb}, {2, 8, kBomb}, {2, 10, kBomb},
    {3, 1, {}, 0, kAll, {}, 200}, {3, 5, {}, 0, kAll, {}, 245}, {3, 8, {}, 0, kAll, {}, 275},
    {3, 10, {}, 0, kAll, {}, 300},
    {4, 1, {}, 0, kAll, {}, 150}, {4, 4, {}, 0, kAll, {}, 210}, {4, 5, {}, 150, kAll, kNine, 240},
    {4, 8, {}, 135, kAll, kNine, 300}, {4, 10, {}, 125, kAll, kNine, 350},
    {5, 1, {}, 150, kAll, {.coins = 50}}, {5, 5, kBomb, 150, kAll, {.coins = 54}},
    {5, 8, kBomb, 150, kAll, {.coins = 57}}, {5, 10, kBomb, 150, kAll, {.coins = 60}},
    {6, 1, {}, 40, 2, kOne}, {6, 5, {}, 36, 2, kOne, 200}, {6, 8, {}, 33, 2, kOne, 260}, {6, 10, {}, 30, 2, kOne, 300},
    {7, 1, kThree}, {7, 5, kThree, 150, kAll, kRow}, {7, 8, kThree, 135, kAll, kRow}, {7, 10, kThree, 125, kAll, kRow},
    {8, 1, kBomb}, {8, 5, kBomb, 40, 5, kNine}, {8, 8, kBomb, 34, 5, kNine}, {8, 10, kBomb, 30, 5, kNine},
    {9, 1, {}, 40, 3, kTwo}, {9, 5, {}, 32, 3, kTwo, 200}, {9, 7, {}, 28, 3, kTwo, 220},
    {9, 8, kBomb, 26, 3, kTwo, 230}, {9, 10, kBomb, 20, 3, kTwo, 250},
    {10, 1, {}, 150, kAll, kRef}, {10, 5, kTwo, 110, kAll, kRef}, {10, 8, kTwo, 80, kAll, kRef, 350},
    {10, 10, kTwo, 60, kAll, kRef, 370},
};
// clang-format on

/// One piece short, where the pieces of another colour count only for a pet that takes them all.
void nearlyCharge(const Outing& outing) {
    constexpr int kYellow = 1;
    // For 150 pieces of all colours, 10 go here and 139 into slot 0, which makes 149. For 40 of
    // colour 2, slot 2 gets 39 and the 500 here must be ignored. No outing in the table charges by
    // this colour, which the next line would overwrite.
    gm().matchCount.at(kYellow) = outing.colour == kAll ? 10 : 500;
    gm().matchCount.at(std::max(outing.colour, 0)) = outing.pieces - 1 - (outing.colour == kAll ? 10 : 0);
}

void playCharge(ScreenLevel& game, const Outing& outing) {
    EXPECT_EQ(game.textOf("SkillLabel"), std::to_string(outing.pieces));
    nearlyCharge(outing);
    // One piece short, the pet must hold back for five whole seconds before the last piece is
    // added.
    EXPECT_EQ(gainsDuring([&] { game.wait(5); }), Gains{}.fields());
    EXPECT_EQ(game.textOf("SkillLabel"), "1");
    ++gm().matchCount.at(std::max(outing.colour, 0));
    EXPECT_EQ(gainsDuring([&] { game.wait(6); }), outing.charged.fields());
    EXPECT_EQ(game.textOf("SkillLabel"), "0");
}

TEST(PetSkills, EachPetGivesWhatItsLevelPromisesOnce) {
    for (const Outing& outing : kOutings) {
        SCOPED_TRACE(testing::Message() << "pet " << outing.pet << " at level " << outing.level);
        ScreenLevel game;
        savePet(outing.pet, outing.level);
        game.enter(longLevel());
        game.wait(2);
        EXPECT_EQ(gainsDuring([&] { game.wait(6); }), outing.atStart.fields());
        // The mark is set just when a start skill was given. That first time is certain; later
        // outings go by chance.
        EXPECT_EQ(PetGameData::FirstTakePet[outing.pet] == 1, outing.atStart.fields() != Gains{}.fields());

        ASSERT_EQ(game.shown("SkillLabel") != nullptr, outing.pieces > 0);
        if (outing.pieces > 0) playCharge(game, outing);
        // 1000 of each colour is far above the largest charge of 150 and below the goal of 5000,
        // so a skill that could fire twice would do so here.
        gm().matchCount.fill(1000);
        EXPECT_EQ(gainsDuring([&] { game.wait(5); }), Gains{}.fields());

        // Now the goal is met and the level is won. Pet 3 at level 5, for example, must show 200 +
        // 245 = 445 coins.
        gm().matchCount.fill(kFarGoal);
        game.script("until GameWinPanel\nwait 7");
        EXPECT_EQ(game.textOf("GameWinCoin"), std::to_string(200 + outing.winBonus));
        EXPECT_EQ(game.shown("portrait") != nullptr, outing.winBonus > 0);
    }
}

TEST(PetSkills, PiecesMatchedByTouchCountDown) {
    TestLevel level{"b b y b g r", {.prepare = [] { savePet(1); }}};
    // Swapping the y with the b to its right lines up three b, so the 40 pieces that pet 1 needs
    // at level 1 fall to 37.
    level.play({2, 0}, {3, 0});
    level.wait(1);
    EXPECT_EQ(level.textOf("SkillLabel"), "37");
}

TEST(PetSkills, AfterItsFirstOutingAStartSkillGoesByItsChance) {
    constexpr int kOutingCount = 150;
    ScreenLevel game;
    savePet(0);
    // Marks the first outing of pet 0 as used up, since the skill would otherwise be certain once.
    Prefs::setString("PetsDatas_FirstTakePet", petList(0, 1, 0));
    int fired = 0;
    for (int i = 0; i < kOutingCount; ++i) {
        game.enter(ScreenLevel::hopeless());
        game.wait(3.15F);
        fired += game.shown("TuoWeiEffect") != nullptr;
    }
    // At 30 in a hundred, 45 of 150 outings are expected. The standard deviation is about 5.6, so
    // 15 either way is more than two and a half of them.
    EXPECT_NEAR(fired, kOutingCount * 0.3, 15);
}

TEST(PetSkills, TwoSkillsAtOnceBothArriveAndLeaveNothingBehind) {
    ScreenLevel game;
    savePet(10, 5);
    game.enter(longLevel());
    // The start skill is still on its way at this point: its two moves are counted in the stretch
    // below, where the charge skill joins it.
    game.wait(3.5F);
    gm().matchCount.fill(1000);
    EXPECT_EQ(gainsDuring([&] { game.wait(6); }), (Gains{.moves = 2, .ref = 1}.fields()));
    for (const auto& icon : game.the<PetSkillProduceInGame>().SkillsImg) EXPECT_FALSE(icon->active());
    EXPECT_FALSE(game.shown("TuoWeiEffect") || game.shown("TuoWeiEffect1"));
}

TEST(PetSkills, ABoardWithNothingToConvertIsLeftAlone) {
    TestLevel level{"@ :block @", {.prepare = [] { savePet(2); }}};
    const std::string before = level.picture();
    // Eight seconds are as long as the outings above give a start skill to arrive.
    level.wait(8);
    EXPECT_EQ(level.picture(), before);
    EXPECT_FALSE(level.shown("TuoWeiEffect1") || level.shown("SkillsImg 2"));
}

TEST(PetAnimation, AJointedPetRestsFlourishesWithItsVoiceAndRestsAgain) {
    ScreenLevel game;
    savePet(3);
    game.open(ScreenLevel::hopeless());
    auto& animator = *game.the<AnimationMachineController>().node().get<Animator>();
    EXPECT_EQ(game.timesPlayed(sounds().pet_comeIn), 1);
    EXPECT_EQ(game.timesPlayed(sounds().pet_fly), 1);
    const long spoken = game.timesPlayed(sounds().PetSounds[3]);

    game.wait(6);
    EXPECT_EQ(animator.current(), "rest");
    game.waitFor(
        "the flourish", [&] { return animator.current() == "flourish"; }, 8);
    // The flourish is over within these two seconds, and the voice must have been heard exactly
    // once more.
    game.wait(2);
    EXPECT_EQ(animator.current(), "rest");
    EXPECT_EQ(game.timesPlayed(sounds().PetSounds[3]), spoken + 1);

    animator.setInteger("anim_tag", 3);
    game.step(6);
    EXPECT_EQ(animator.getInteger("anim_tag"), 0);
}

TEST(PetAnimation, PosyLeapsForHerSkillAndPlaysElevenQuietLoopsBetweenWaves) {
    ScreenLevel game;
    savePet(5, 5);
    game.enter(ScreenLevel::hopeless());
    game.step(2);
    const auto& frames = game.the<SpriteAnimation>();
    const auto await = [&](const char* prefix) {
        game.waitFor(
            prefix, [&] { return frames.prefix() == prefix; }, 15);
    };
    await("chongwu6_shifa_");
    await("chongwu6_idle2_");
    await("chongwu6_idle1_");
    int loops = 0;
    for (bool wasPlaying = false; frames.prefix() == "chongwu6_idle1_"; game.step()) {
        // Counts each change from still to playing. Since wasPlaying starts as false, a loop
        // already running at the first look is counted too.
        loops += frames.isPlaying() && !wasPlaying;
        wasPlaying = frames.isPlaying();
    }
    EXPECT_EQ(loops, 11);
}

TEST(PetAnimation, PetsFallSilentOnceTheLevelIsWon) {
    for (const int pet : {3, 5}) {
        ScreenLevel game;
        savePet(pet);
        game.play(ScreenLevel::easy());
        game.until("GameWinPanel");
        const long spoken = game.timesPlayed(sounds().PetSounds[pet]);
        game.wait(30);
        // Without this, a pet that never spoke at all would pass the check for silence.
        EXPECT_GT(spoken, 0);
        EXPECT_EQ(game.timesPlayed(sounds().PetSounds[pet]), spoken);
    }
}

}  // namespace
}  // namespace crumb
