// A level walked through its stages, each interrupted in every way a player can: the level still comes to its result
// or to the map, a win is kept, a life goes only for a loss or for leaving before any win, nothing is paid twice or
// for nothing, no count goes negative, and the screen can be left.
#include <filesystem>
#include <optional>

#include "level_screen/result/result_save.h"
#include "level_screen/result/reward_property.h"
#include "level_screen/screen_level.h"
#include "platform/widgets/button.h"
#include "player_data/game_limits.h"
#include "player_data/level_record.h"
#include "player_data/property_data.h"
#include "playtest/bot/bot.h"
#include "playtest/journeys/audit.h"
#include "support/test_level.h"

namespace crumb {
namespace {

// The values index kStageNames, so a new stage takes the same place in both lists. It also needs a
// case in reach(), an entry in the suite at the end and, if it belongs to the losing level, one in
// isLoss().
enum class Stage {
    TargetsShown,
    Swap,
    Cascade,
    SpecialFiring,
    BoosterFiring,
    PiecesFlying,
    OutOfMoves,
    ContinueOffer,
    AfterContinue,
    GoalMet,
    Conversion,
    Gift,
    WinPanel,
    LosePanel,
};

// These values index kInterruptionNames in the same way, and each needs its case in interrupt()
// and its entry in the suite.
enum class Interruption { Back, PauseAndLeave, PauseAndResume, Minimise, Booster, SecondSwap, Clock, Kill };

// The order is that of Stage. A name out of place would not fail anything; it would only label a
// run with the wrong stage.
constexpr std::array kStageNames{"TargetsShown", "Swap",       "Cascade",       "SpecialFiring", "BoosterFiring",
                                 "PiecesFlying", "OutOfMoves", "ContinueOffer", "AfterContinue", "GoalMet",
                                 "Conversion",   "Gift",       "WinPanel",      "LosePanel"};
constexpr std::array kInterruptionNames{"Back",    "PauseAndLeave", "PauseAndResume", "Minimise",
                                        "Booster", "SecondSwap",    "Clock",          "Kill"};

// The level is played as number 5, whose first win brings a gift of three boosters.
constexpr int kLevel = 5;
// Exactly the price of one continue, so AfterContinue can pay once and comes down to zero: a
// second charge would show as a negative count.
constexpr int kCoins = 1800;
constexpr int kHammers = 2;
constexpr int kGiftBoosters = 3;
// The coins expected of the first win of the level. A quarter of it, 50, is also the bound below
// which the coins collected from pieces must stay.
constexpr int kFirstWinCoins = 200;
constexpr int kContinueCoins = 1800;
// Enough that moves are left over after the winning swap, since the Conversion stage needs some to
// turn.
constexpr int kWinMoves = 11;
// Past midnight.
constexpr int kClockStep = 13 * 3600;

// These stages are reached on the level that cannot be won. AfterContinue is among them because
// the goal of 500 stays out of reach with the bought moves too, so finishing it is still a loss.
bool isLoss(Stage stage) {
    return stage == Stage::OutOfMoves || stage == Stage::ContinueOffer || stage == Stage::AfterContinue ||
           stage == Stage::LosePanel;
}

/// The move "swap 3 0 2 0" lines up three blue pieces, one of them a row piece, which fires.
constexpr auto kBoard =
    "? ? ? ? ? ? ?\n"
    "? ? ? ? ? ? ?\n"
    "? ? ? ? ? ? ?\n"
    "? ? ? ? ? ? ?\n"
    "? ? ? ? ? ? ?\n"
    "? ? ? ? ? ? ?\n"
    "b b y b- g ? ?";

// The stage decides which of two levels is played on the same board. The winning one asks for 3 of
// colour 0, which the first swap brings, and has 11 moves; the losing one asks for 500 in a single
// move.
LevelFile levelFor(Stage stage) {
    LevelFile level = drawLevel(kBoard, {.refill = true});
    LevelTarget& target = level.target;
    // With startGameImmediately off, play waits for the goal panel, which is what gives the
    // TargetsShown stage something to interrupt.
    target.startGameImmediately = target.isScoreGame = false;
    target.isMaxMovesGame = target.isGetTypesGame = target.isMultiCollectGame = true;
    target.allowedMoves = isLoss(stage) ? 1 : kWinMoves;
    target.numToGet[0] = isLoss(stage) ? 500 : 3;
    return level;
}

// The parameter is a plain function pointer, so the lambda passed in cannot capture anything.
bool anyCell(bool (*test)(const Board&)) {
    return std::ranges::any_of(gm().board, [test](const Board* cell) { return test(*cell); });
}

/// The goal's tick shows on every slot.
bool showsWin() {
    // An empty list has to be excluded by hand, because all_of is true of an empty range and would
    // report a win before there are slots. The comparison is with zero or less, as more can be
    // collected than was asked for.
    const std::vector<GoalSlot>& slots = ScreenLevel::gum().typeList;
    return !slots.empty() && std::ranges::all_of(slots, [](const GoalSlot& slot) { return wc().remaining(slot) <= 0; });
}

// One run takes one stage and one interruption: SetUp() prepares the save, reach() plays up to the
// stage, interrupt() disturbs it and finish() plays on to the map. Each run has a data folder of
// its own, so what one saves cannot reach another.
class Interrupted : public testing::TestWithParam<std::tuple<Stage, Interruption>> {
protected:
    Stage stage() const { return std::get<0>(GetParam()); }
    Interruption interruption() const { return std::get<1>(GetParam()); }

    // Makes level 5 the newest one: four levels are passed with three stars each, and the star
    // total of 12 is their sum. The numbers have to agree with each other, as the test checks the
    // progress at the end.
    void SetUp() override {
        game_.emplace(DriverOptions{.dataFolder = data_.path()});
        Prefs::setInt("GuideDatas_guide_level", kLevelCount);
        Prefs::setInt("global_item_level_num", kLevel - 1);
        Prefs::setString("global_item_level_infos", "[[3,9,1],[3,9,1],[3,9,1],[3,9,1]]");
        Prefs::setInt(kStarTotalKey, 12);
        Prefs::setInt("global_item_coin_count", kCoins);
        Prefs::setInt("global_item_property_num_h", kHammers);
    }

    ScreenLevel& game() { return *game_; }

    // Returns as soon as the stage holds, by waiting for a state of the game and not for a time
    // wherever the state can be seen. A stage with no case of its own would be left right after
    // the first move.
    void reach(Stage target) {
        ScreenLevel& game = this->game();
        game.enter(levelFor(target), kLevel);
        // Read before any play, so that the gift can be measured as the difference. The count a
        // new save begins with then does not matter.
        startingGifts_ = PropertyData::property_num_one;
        if (target == Stage::TargetsShown) return;
        game.script("settle");
        // The hammer is used before any move, and three frames later it is still at work. The
        // winning swap has not been made here, so a win has to come from finish().
        if (target == Stage::BoosterFiring) {
            game.script("drag property_h 4 4");
            game.step(3);
            return;
        }
        game.move();
        switch (target) {
            case Stage::Swap: return;
            case Stage::Cascade:
                // Falling pieces alone would not do: the move must also have been counted, so that
                // the fall is the one the swap brought about.
                return game.waitFor("a cascade", [] {
                    return gm().moves == 1 && anyCell([](const Board& cell) { return cell.isFalling; });
                });
            case Stage::SpecialFiring: return game.waitFor("the row piece", [] { return gm().hasRunningEffects(); });
            case Stage::PiecesFlying:
                return game.waitFor("a piece in flight", [] { return !gm().gum->TargetBackGroup->children().empty(); });
            // The short gap between the last move and the offer: the game is already finalizing,
            // but the panel is not up yet.
            case Stage::OutOfMoves:
                return game.waitFor("the last move to end the level", [] {
                    return gm().gameState() == GameState::GameFinalizing &&
                           !ScreenLevel::gum().buyMorePanel->activeSelf();
                });
            case Stage::ContinueOffer: game.until("buyMorePanel"); return;
            // Confirming spends all 1800 coins, and settling lets the board come to rest with the
            // bought moves in hand.
            case Stage::AfterContinue: game.script("until buyMorePanel\ntap buyMoreConfirm\nsettle"); return;
            case Stage::GoalMet: game.until("targetCompleted"); return;
            // The swap itself leaves 11 - 1 = 10 moves, so a count of 9 or less means that a
            // leftover move has been turned.
            case Stage::Conversion:
                return game.waitFor("a leftover move to turn", [] { return wc().movesLeft() < kWinMoves - 1; });
            case Stage::Gift: game.until("RewardPanel"); return;
            case Stage::WinPanel: game.until("GameWinPanel"); return;
            case Stage::LosePanel: game.script("until buyMorePanel\ntap buyMoreCanel\nuntil GameLosePanel"); return;
            default: return;
        }
    }

    /// Whether the player could.
    bool interrupt() {
        // False is returned only where the button or the booster is not there to be used. The test
        // then expects the level to end as if nothing had been tried, so a new interruption that
        // can be unavailable must report it too.
        ScreenLevel& game = this->game();
        switch (interruption()) {
            case Interruption::Back: game.back(); break;
            case Interruption::PauseAndLeave:
                if (!Button::findTappable("showPausePanel")) return false;
                // Leaving takes three taps: the pause panel, its exit button, and the answer to
                // the question that follows. The last wait gives the scene time to change.
                game.script("tap showPausePanel\ntap ExitButton\ntap ExitGame\nwait 0.1");
                break;
            case Interruption::PauseAndResume:
                if (!Button::findTappable("showPausePanel")) return false;
                game.script("tap showPausePanel\nwait 1\ntap hidePausePanel");
                break;
            case Interruption::Minimise:
                // In play this leaves the pause panel open after the return; finish() closes it.
                game.setPaused(true);
                game.wait(2);
                game.setPaused(false);
                break;
            case Interruption::Booster:
                if (!Driver::shown("property_h")) return false;
                // Another cell than the one the BoosterFiring stage aims at. Together the two use
                // at most the two hammers in the save.
                game.script("drag property_h 3 3");
                break;
            case Interruption::SecondSwap: game.script("swap 5 3 6 3"); break;
            case Interruption::Clock: game.script(fmt::format("clock {}", kClockStep)); break;
            case Interruption::Kill: kill(); break;
        }
        return true;
    }

    /// What a kill leaves: whatever the frames so far have written, opened again by a new process.
    void kill() {
        // The copy is made while the driver is still alive, so nothing that its orderly shutdown
        // writes can slip into what the kill is meant to leave.
        const TemporaryFolder copy;
        // SQLite keeps committed changes in the write-ahead log until they are moved into the main
        // file. Copying save.db alone could lose them, and the log need not exist, hence the
        // check.
        for (const char* name : {"save.db", "save.db-wal"}) {
            if (exists(data_.path() / name)) copy_file(data_.path() / name, copy.path() / name);
        }
        game_.reset();
        // The folder is emptied first, so that the new process finds the copied files and nothing
        // that the shutdown left beside them.
        for (const auto& file : std::filesystem::directory_iterator(data_.path())) remove_all(file.path());
        for (const auto& file : std::filesystem::directory_iterator(copy.path()))
            copy_file(file.path(), data_.path() / file.path().filename());
        // The new process opens on the map and does not return to the level, so the test has no
        // need of finish() after a kill.
        game_.emplace(DriverOptions{.dataFolder = data_.path()});
        game_->loadScene("map");
    }

    /// Plays on, declining every offer, and leaves for the map.
    void finish() {
        // Each round does one thing and then audits the counts, so a wrong count is caught near
        // its cause. After 20 rounds it gives up quietly; the check for the map in the test is
        // what reports a level that hangs.
        ScreenLevel& game = this->game();
        for (int round = 0; round < 20 && world().sceneName() != "map"; ++round) {
            // The pause panel is asked for first, because it can lie over a level that is
            // otherwise ready to play.
            if (Driver::shown("PausePanel")) {
                game.tap("hidePausePanel");
            } else if (Driver::shown("GameWinPanel")) {
                game.tap("CloseWinPanel");
            } else if (Driver::shown("GameLosePanel")) {
                game.tap("CloseLosePanel");
            } else if (Driver::shown("buyMorePanel")) {
                game.tap("buyMoreCanel");
            } else if (gm().gameState() == GameState::GameActive && isBoardReady()) {
                playLevel(game);
            } else {
                // Nothing can be pressed or played at the moment, so an animation gets a second to
                // run on.
                game.wait(1);
            }
            auditCounts();
        }
        game.wait(0.5F);
    }

    // Declared before game_ and therefore destroyed after it: the folder outlives the driver that
    // keeps its save there.
    TemporaryFolder data_;
    std::optional<ScreenLevel> game_;
    int startingGifts_ = 0;
};

TEST_P(Interrupted, TheLevelEndsAndNothingIsLostOrPaidTwice) {
    reach(stage());
    // This and the next value are read before the interruption, since leaving or a kill takes away
    // the screen they describe. They can differ for some frames, which is why both are kept.
    const bool ticked = showsWin();
    const bool certain = wc().isPlayerWon();
    // Where a panel covers the pause button, the player cannot pause, and the level goes on as it would.
    const bool interrupted = interrupt();
    ASSERT_NO_THROW(auditCounts());
    if (world().sceneName() != "map") finish();
    EXPECT_EQ(world().sceneName(), "map");
    ASSERT_NO_THROW(auditProgress());

    // A pause that was not possible is not a departure: the level was then played to its end.
    const bool left = interrupted && interruption() == Interruption::PauseAndLeave;
    const bool killed = interruption() == Interruption::Kill;
    // A kill keeps what the status loop has seen; leaving, what the goal slots show.
    const bool won = !isLoss(stage()) && (!(left || killed) || (left ? ticked : certain));
    // Play that a kill cuts short costs nothing: only a result or a choice takes a life.
    const bool lost = isLoss(stage()) && (!killed || stage() == Stage::LosePanel);
    // Leaving during Swap before the goal ticks is no win and costs one life; leaving with the
    // ticks showing costs none. A kill at ContinueOffer costs nothing, but one at LosePanel does,
    // because the loss has been decided there.
    const int lives = kMaxLives - ((lost || (left && !won)) ? 1 : 0);

    // The save starts with four records, so a fifth exists only if something was written for this
    // level. Without it the wins count as zero instead of reading past the end.
    const bool recorded = playerData().GetLevelInfoCount() >= kLevel;
    EXPECT_EQ(recorded ? playerData().GetLevelInfo(kLevel - 1)[kRecordWins] : 0, won ? 1 : 0);
    EXPECT_EQ(playerData().data.level_num, won ? kLevel : kLevel - 1);
    if (won && recorded) {
        EXPECT_GE(playerData().GetLevelInfo(kLevel - 1)[kRecordStars], 1);
    }
    // Thirteen hours more on the clock may refill lives, so the expected number is only a lower
    // bound here.
    if (interruption() == Interruption::Clock) {
        EXPECT_GE(playerData().getHeartNum(), lives);
    } else {
        EXPECT_EQ(playerData().getHeartNum(), lives);
    }
    const int continued = stage() == Stage::AfterContinue ? 1 : 0;
    // Coin pieces pay one each as they are cleared. The win's coins come with the win, panel or no panel.
    const int extraCoins = ScreenLevel::coins() - (kCoins - continued * kContinueCoins + (won ? kFirstWinCoins : 0));
    EXPECT_GE(extraCoins, 0);
    // After a lost continue, for example, 1800 - 1800 + 0 = 0 coins are expected, and whatever is
    // there came from pieces. A first win paid twice would add 200 and break this bound of 50.
    EXPECT_LT(extraCoins, kFirstWinCoins / 4);
    // The gift comes with the win, panel or no panel.
    const bool given = !RewardProperty::isDue(kLevel);
    // The boosters must agree with the mark that the gift was given, and the next check ties that
    // mark to the win. Together they rule out a gift without its mark and a mark without its gift.
    EXPECT_EQ(PropertyData::property_num_one, startingGifts_ + (given ? kGiftBoosters : 0));
    EXPECT_EQ(given, won);
    const int hammersUsed = kHammers - PropertyData::property_num_h;
    EXPECT_GE(hammersUsed, 0);
    // Each of the two conditions adds one when it holds. It is an upper bound because a drag may
    // find no use, or a kill may come before the use is saved.
    EXPECT_LE(hammersUsed, (stage() == Stage::BoosterFiring) + (interruption() == Interruption::Booster));
}

// The 14 stages and 8 interruptions make 112 runs. The values are listed by hand, so a new one is
// not tested until it is added here.
INSTANTIATE_TEST_SUITE_P(
    EveryStage, Interrupted,
    testing::Combine(testing::Values(Stage::TargetsShown, Stage::Swap, Stage::Cascade, Stage::SpecialFiring,
                                     Stage::BoosterFiring, Stage::PiecesFlying, Stage::OutOfMoves, Stage::ContinueOffer,
                                     Stage::AfterContinue, Stage::GoalMet, Stage::Conversion, Stage::Gift,
                                     Stage::WinPanel, Stage::LosePanel),
                     testing::Values(Interruption::Back, Interruption::PauseAndLeave, Interruption::PauseAndResume,
                                     Interruption::Minimise, Interruption::Booster, Interruption::SecondSwap,
                                     Interruption::Clock, Interruption::Kill)),
    [](const auto& test) {
        // GoogleTest wants names of letters, digits and underscores that do not repeat, so the two
        // are simply joined, as in SwapBack.
        return std::string(kStageNames[static_cast<size_t>(std::get<0>(test.param))]) +
               kInterruptionNames[static_cast<size_t>(std::get<1>(test.param))];
    });

}  // namespace
}  // namespace crumb
