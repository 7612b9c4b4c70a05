// Goals, limits, spawn rules, and the end of a level.
#include "board_engine/visual_manager.h"
#include "level_screen/game_ui_manager.h"
#include "support/test_level.h"

namespace crumb {
namespace {

using testing::ElementsAre;

using Goals = std::function<void(LevelTarget&)>;

/// A swap of {2, 0} and {3, 0} collects three blues; the rest never forms a line.
constexpr std::string_view kOneMove = "b b y b g r n p y g r n";

TestLevelOptions with(Goals goals, TestLevelOptions options = {}) {
    // The score goal is switched off before `goals` runs, so a test can switch it on again, as the
    // win by score does. `goals` is moved into the lambda because that outlives this call. An
    // `edit` already present in `options` is replaced.
    options.edit = [goals = std::move(goals)](LevelFile& file) {
        file.target.isScoreGame = false;
        goals(file.target);
    };
    return options;
}

void askForBlues(LevelTarget& target, int count) {
    // Slot 0 is blue. typeEndsGame is set along with the goal, so that collecting the blues ends
    // the level.
    target.isGetTypesGame = target.typeEndsGame = true;
    target.numToGet[0] = count;
}

void allowMoves(LevelTarget& target, int moves) {
    target.isMaxMovesGame = true;
    target.allowedMoves = moves;
}

void allowSeconds(LevelTarget& target, float time) {
    target.isTimerGame = true;
    target.TimeGiven = time;
}

// Offer means that play has stopped but the game state is not GameOver: the player may still
// continue.
enum class Outcome { Won, Lost, Offer };

Outcome outcome(TestLevel& level) {
    // hasLevelEnded has to hold for an offer as well as for a result, or this wait would not
    // return for one.
    level.waitFor("the level to end", hasLevelEnded);
    if (gm().gameState() != GameState::GameOver) return Outcome::Offer;
    return wc().isPlayerWon() ? Outcome::Won : Outcome::Lost;
}

long linePieces() {
    return std::ranges::count_if(gm().board, [](const Board* cell) {
        return cell->holds(PieceKind::Horizontal) || cell->holds(PieceKind::Vertical);
    });
}

TEST(Goals, TheScoreMustBeExceededAndOnlyRequiredGoalsCount) {
    TestLevel level{kOneMove};
    // The bound is strict: 10,000 points do not win and 10,001 do.
    gm().score = 10'000;
    EXPECT_FALSE(wc().isPlayerWon());
    gm().score = 10'001;
    EXPECT_TRUE(wc().isPlayerWon());
    wc().isLollipopGame = true;
    EXPECT_FALSE(wc().isPlayerWon());
    // The lollipop goal is still unmet, but once it is not required it no longer stands in the
    // way.
    wc().LollipopRequiredWin = false;
    EXPECT_TRUE(wc().isPlayerWon());
}

TEST(Goals, AMultiCollectLevelWaitsForEveryGoal) {
    using T = LevelTarget;
    // Pointers to members pair the switch of a goal with its remaining need, so one loop can drive
    // them all.
    const std::vector<std::pair<bool T::*, int T::*>> goals{{&T::isRandomMonsterGame, &T::randomMonsterNeed},
                                                            {&T::isClearShadedGame, &T::shadesRequiredNeed},
                                                            {&T::isChristmasTreeGame, &T::christmasTreeRequiredNeed},
                                                            {&T::isLollipopGame, &T::lollipopNeed},
                                                            {&T::isColorJellyGame, &T::needColorJelly},
                                                            {&T::isCollectSpecialHV, &T::SpecialHVNeed},
                                                            {&T::isCollectSpecialBoom, &T::SpecialBoomNeed},
                                                            {&T::isCollectSpecialRainbow, &T::SpecialRainbowNeed},
                                                            {&T::isCollectSilverCoin, &T::silverCoinNeed},
                                                            {&T::isCollectChocolate, &T::chocolateNeed}};
    TestLevel level{kOneMove, with([](LevelTarget&) {})};
    for (const auto& [enabled, need] : goals) {
        wc().*enabled = true;
        wc().*need = 1;
    }
    // Switched on after the needs are set. With no goal open, a multi-collect level is won at
    // once.
    wc().isMultiCollectGame = true;
    for (const auto& [enabled, need] : goals) {
        // The check comes before the need is cleared, so at least one goal is open whenever the
        // level is tested for having gone on. Clearing the last need lets it end.
        level.wait(2);
        ASSERT_FALSE(wc().isGameOver);
        wc().*need = 0;
    }
    EXPECT_EQ(outcome(level), Outcome::Won);
}

TEST(Goals, ColoursBeyondTheirCountStillHurtTheBear) {
    for (const bool bear : {false, true}) {
        TestLevel level{kOneMove, with([bear](LevelTarget& target) {
                            target.isGetTypesGame = true;
                            target.numToGet = {10, 0, 10, 0, 0, 0};
                            target.isAttackBearGame = bear;
                        })};
        // The first colour is 5 over its 10 and the third 5 short, so 20 are matched where 20 are
        // asked for. With the bear the surplus makes up for the shortfall and the goal counts as
        // collected; without it the third colour is still missing.
        gm().matchCount = {15, 0, 5};
        level.wait(1.1F);
        EXPECT_EQ(wc().collectedAll, bear);
        EXPECT_EQ(wc().totalbearlife, bear ? 400 : 0);
        // Slot 1 asks for nothing and gets no place in the list.
        EXPECT_THAT(gm().slotList, ElementsAre(0, 2));
    }
}

TEST(Goals, ATreasureIsCollectedOnceItRestsOnItsExit) {
    TestLevel level{"T . . . / b b y b", with([](LevelTarget& target) {
                        target.isTreasureGame = target.treasureEndsGame = true;
                        target.spawnTreasuerType = {0, 1};
                        target.treasureGoal = {{0, 0}};
                    })};
    level.wait(2);
    EXPECT_EQ(wc().treasureList.size(), 1);
    // Makes "b b b y" in the bottom row. The line clears {0, 0} under the treasure, which drops
    // onto its exit there.
    level.swap({2, 0}, {3, 0});
    EXPECT_EQ(outcome(level), Outcome::Won);
    EXPECT_TRUE(wc().treasureList.empty());
}

TEST(Goals, PlainReadOutsShowWhatAppliesToTheLevel) {
    // Gives the scene the labels this test reads, and a template that yields a label for the
    // counts.
    const auto addReadOuts = [](LevelScene& scene) {
        for (Ref<Label>* readOut : {&scene.vm.scoreTxtObject, &scene.vm.movesTxtObject, &scene.wc.movesText,
                                    &scene.wc.timeText, &scene.wc.treasureLabel}) {
            *readOut = scene.levelObject.addChild("read-out").add<Label>();
        }
        scene.wc.textHolder = {"count", [](Node& node) { node.add<Label>(); }};
    };
    const auto goals = [](LevelTarget& target) {
        askForBlues(target, 9);
        allowMoves(target, 5);
    };
    TestLevel level{kOneMove, with(goals, {.adjust = addReadOuts})};
    level.play({2, 0}, {3, 0});
    level.wait(1);
    EXPECT_EQ(ZeltUtils::vm->scoreTxtObject->text, "96");
    // The visual manager shows the moves made, the target's own label those left: 5 - 1 = 4.
    EXPECT_EQ(ZeltUtils::vm->movesTxtObject->text, "1");
    EXPECT_EQ(wc().movesText->text, "4");
    // The level has neither a timer nor treasures, so both labels are hidden.
    EXPECT_FALSE(wc().timeText->node().active());
    EXPECT_FALSE(wc().treasureLabel->node().active());
    // An entry exists for blue, which is asked for, and none for the next colour.
    EXPECT_TRUE(wc().desc[0]);
    EXPECT_FALSE(wc().desc[1]);
}

TEST(Timer, CountsOneSecondASecondHoweverOftenPlayIsStarted) {
    TestLevel level{kOneMove, with([](LevelTarget& target) { allowSeconds(target, 120); }, {.settle = false})};
    // The level is not settled first, so no play time has passed and the count still stands at its
    // start of 1.
    EXPECT_EQ(wc().timeKeeper, 1);
    // Play has already been started once. A second count running beside the first would give about
    // 21 after 10.5 s and not 1 + 10 = 11.
    wc().startThisGame();
    level.wait(10.5F);
    EXPECT_EQ(wc().timeKeeper, 11);
}

TEST(LevelEnd, AContinueIsOfferedOnlyWhenItCanBeUsed) {
    struct Case {
        const char* name;
        bool movesUsedUp;
        bool timeUp;
        StopReason stoppedBy;
        Outcome expected;
        // `offered` is what noMoreType holds at the end. It can differ from `stoppedBy`: a monster
        // that arrives on the last move is offered as lack of moves, while a countdown bomb keeps
        // its own reason.
        StopReason offered = kNoMoreMoves;
    };
    for (const Case& each :
         {Case{"moves", true, false, kNoMoreMoves, Outcome::Offer},
          Case{"monster", false, false, kMonsterArrived, Outcome::Offer, kMonsterArrived},
          Case{"monster on the last move", true, false, kMonsterArrived, Outcome::Offer},
          Case{"bomb on the last move", true, false, kCountdownRanOut, Outcome::Offer, kCountdownRanOut},
          Case{"time", false, true, kNoMoreMoves, Outcome::Lost},
          Case{"time and moves", true, true, kNoMoreMoves, Outcome::Lost}}) {
        TestLevel level{kOneMove, with([](LevelTarget& target) {
                            askForBlues(target, 9);
                            allowMoves(target, 40);
                            allowSeconds(target, 100);
                        })};
        // 40 of 40 moves or 100 of 100 seconds use up the limit exactly. Time that has run out
        // loses the level even if the moves have run out too.
        gm().moves = each.movesUsedUp ? 40 : 0;
        wc().timeKeeper = each.timeUp ? 100 : 1;
        wc().noMoreType = each.stoppedBy;
        // Lack of moves or time has to be noticed by the level itself; the other reasons are
        // reported here.
        if (each.stoppedBy != kNoMoreMoves) wc().gameOver();
        EXPECT_EQ(outcome(level), each.expected) << each.name;
        EXPECT_EQ(wc().noMoreType, each.offered) << each.name;
    }
}

TEST(LevelEnd, AClimberOnItsGoalCellStopsPlayAndIsNotCounted) {
    TestLevel level{"g r p n / b b y b / r g n p^", with([](LevelTarget& target) {
                        target.isUpMonsterGame = true;
                        target.upMonsterCollected = {0, 0, 0, 0, 0, 1};
                        target.numOfupMonster = {false};
                        target.upMonsterGoal = {{3, 1}};
                    })};
    // The move is reported without a swap. The climber starts at {3, 0}, and one step up puts it
    // on its goal cell {3, 1}.
    gm().playerMadeAMove();
    EXPECT_EQ(outcome(level), Outcome::Offer);
    EXPECT_EQ(wc().noMoreType, kMonsterArrived);
    // One was still to be collected and one still is: arriving does not lower the count.
    EXPECT_EQ(wc().upMonsterCollected[5], 1);
}

TEST(LevelEnd, TheVerdictWaitsForWhatTheLastMoveSetOff) {
    // The blues form their line only when the conveyor has run, two seconds after the move.
    TestLevel level{"# b b y b # >>", with([](LevelTarget& target) {
                        askForBlues(target, 3);
                        allowSeconds(target, 100);
                    })};
    gm().playerMadeAMove();
    // The end is asked for while the conveyor has still to run, at which point no blue has been
    // collected.
    wc().gameOver();
    bool celebrated = false;
    level.waitFor("the result", [&] {
        // Sampled during the wait and remembered, since the display may be gone again by the time
        // the result is there.
        celebrated = celebrated || levelScreen().targetCompleted->activeSelf();
        return hasLevelEnded();
    });
    EXPECT_TRUE(isLevelWon());
    EXPECT_TRUE(celebrated) << "the win is celebrated";
    EXPECT_EQ(levelScreen().starStatus, 3);
}

TEST(LevelEnd, TheStarsCountWhatTheLastSweepCollected) {
    // A sweep scores each cell before it takes the piece, so the last blue is counted after the last score.
    TestLevel level{"y- b g b r b", with([](LevelTarget& target) {
                        askForBlues(target, 3);
                        allowSeconds(target, 100);
                    })};
    // With both switched off the end adds no line pieces and fires none, so the counts come from
    // this one sweep.
    wc().specialTheLeftovers = wc().popSpecialsBeforeEnd = false;
    // The horizontal piece sweeps the row, which has blues at x = 1, 3 and 5. The third is in the
    // last cell, the hardest place for the star count to catch it.
    TestLevel::at({0, 0}).destroyBox();
    EXPECT_EQ(outcome(level), Outcome::Won);
    EXPECT_EQ(levelScreen().typeCurrentCount, 3);
    EXPECT_EQ(levelScreen().starStatus, 3);
}

TEST(LevelEnd, ABoardThatNoReshuffleCanHelpIsLost) {
    // Four pieces of four different colours make no line in any order. `search` is on so that the
    // level looks for moves and finds none.
    TestLevel level{"b y g r",
                    with([](LevelTarget& target) { askForBlues(target, 3); }, {.search = true, .settle = false})};
    EXPECT_EQ(outcome(level), Outcome::Lost);
}

TEST(LevelEnd, ALevelThatIsOverBeforePlayStartsStillGetsItsResult) {
    // A multi-collect level with no goal switched on is met from the start. It is left unsettled
    // so that the end can come before play begins.
    TestLevel level{kOneMove, with([](LevelTarget& target) { target.isMultiCollectGame = true; }, {.settle = false})};
    EXPECT_EQ(outcome(level), Outcome::Won);
}

TEST(LevelEnd, NoMoveCanBeMadeAfterTheLast) {
    TestLevel level{kOneMove, with([](LevelTarget& target) {
                        askForBlues(target, 9);
                        allowMoves(target, 1);
                    })};
    level.swap({2, 0}, {3, 0});
    int openFrames = 0;
    level.waitFor("the end", [&] {
        // Counts the frames after the only move in which another could be made. Frames before the
        // swap has been counted as a move do not matter, hence moves == 1.
        openFrames += gm().moves == 1 && gm().takesInput() && gm().canMove() ? 1 : 0;
        return hasLevelEnded();
    });
    EXPECT_EQ(openFrames, 0);
    EXPECT_TRUE(wc().GameOverWithOutSpecial);
}

TEST(LevelEnd, ABalloonPoppedByTheLastMovesCascadeKeepsPlayGoing) {
    TestLevel level{"# g go y g # >>", with([](LevelTarget& target) {
                        askForBlues(target, 9);
                        allowMoves(target, 1);
                    })};
    gm().playerMadeAMove();
    level.wait(10);
    EXPECT_FALSE(wc().isGameOver);
    // The one move is used up, so the five that are left come from the balloon popped when the
    // conveyor brought the greens together.
    EXPECT_EQ(wc().movesLeft(), 5);
    EXPECT_TRUE(isBoardReady());
}

TEST(LevelEnd, LeftoverMovesAndSecondsBecomeLinePiecesThatAreFired) {
    for (const bool timed : {false, true}) {
        TestLevel level{kOneMove, with([timed](LevelTarget& target) {
                            askForBlues(target, 3);
                            timed ? allowSeconds(target, 100) : allowMoves(target, 13);
                        })};
        level.swap({2, 0}, {3, 0});
        level.waitFor("the end to begin", [] { return wc().isGameOver; });
        // Set after the end has begun, so the time left is fixed at 100 - 83 = 17 s however long
        // the line took to clear.
        wc().timeKeeper = 83;
        long most = 0;
        level.waitFor("the result", [&] {
            // The pieces are fired before the result comes, so the largest number seen in any
            // frame is kept; at the end there are none.
            most = std::max(most, linePieces());
            return hasLevelEnded();
        });
        // 17 leftover seconds become 4 line pieces, and 13 - 1 = 12 leftover moves become 3.
        EXPECT_EQ(most, timed ? 4 : 3);
        EXPECT_EQ(linePieces(), 0);
        EXPECT_TRUE(isLevelWon());
    }
}

TEST(LevelEnd, AWinByScoreLeavesItsSpecialsUnfired) {
    TestLevel level{kOneMove, with([](LevelTarget& target) {
                        target.isScoreGame = target.scoreEndsGame = true;
                        target.scoreToReach = 50;
                        allowMoves(target, 7);
                    })};
    level.swap({2, 0}, {3, 0});
    EXPECT_EQ(outcome(level), Outcome::Won);
    // The 7 - 1 = 6 leftover moves still become line pieces, two of them, but in a level won by
    // score these stay on the board.
    EXPECT_EQ(linePieces(), 2);
}

// Every TestLevel holds the search lock, as a tutorial does.
TEST(LevelEnd, EndsWithNothingToConvertAndWithCoinsInEveryRefill) {
    // After the line clears, `$` and `L` remain, and neither can be turned into a line piece. With
    // refill on, a coin chance of 100 adds nothing convertible either. The end has to come in both
    // cases.
    for (const bool refill : {false, true}) {
        const auto goals = [](LevelTarget& target) {
            askForBlues(target, 3);
            allowMoves(target, 20);
            target.CoinSpawn = 100;
        };
        SCOPED_TRACE(refill);
        TestLevel level{"b b $ b L", with(goals, {.refill = refill})};
        level.swap({2, 0}, {3, 0});
        EXPECT_EQ(outcome(level), Outcome::Won);
    }
}

TEST(SpawnRules, TreasureKindsTakeTurnsAndKeepToTheirLimit) {
    TestLevel level{"T b", with([](LevelTarget& target) {
                        target.isTreasureGame = true;
                        target.spawnTreasuerType = {2, 0, 2};
                        target.chanceToSpawn = 51;
                    })};
    // The level's own treasure has taken the first turn with kind 2, so kind 0 is next. Kind 1 has
    // an entry of 0 and is passed over.
    EXPECT_EQ(level.at({0, 0}).piece()->slotNum, 2);
    for (const int kind : {0, 2, 0}) EXPECT_EQ(wc().TreasureTypeSpawn(), kind);
    // With kind 0 switched off, kind 2 repeats. Asking does not use up an entry: kind 2 comes back
    // three times here though its entry is 2.
    wc().spawnTreasuerType[0] = 0;
    for (const int kind : {2, 2}) EXPECT_EQ(wc().TreasureTypeSpawn(), kind);

    EXPECT_TRUE(wc().canSpawnTreasure());
    // One treasure is already on the board, so a limit of 1 leaves no room.
    wc().maxOnScreen = 1;
    EXPECT_FALSE(wc().canSpawnTreasure());
}

TEST(SpawnRules, NoClimberComesOnceTheLevelIsEnding) {
    TestLevel level{kOneMove};
    // A chance of 100 takes luck out of the test, so the answers depend on the goal being switched
    // on and on the level still running.
    wc().upMonsterChanceToSpawn = 100;
    EXPECT_FALSE(wc().canSpawnUpMonster());
    wc().isUpMonsterGame = true;
    EXPECT_TRUE(wc().canSpawnUpMonster());
    wc().gameOver();
    EXPECT_FALSE(wc().canSpawnUpMonster());
}

TEST(SpawnRules, AClimberWaitsUntilAMatchHasLetGoOfItsCell) {
    TestLevel level{"y g y n / r r b r / g y r y"};
    wc().isUpMonsterGame = true;
    wc().upMonsterChanceToSpawn = 100;
    wc().numOfupMonster = {1};
    // Completes "r r r r" in the middle row; a line of four leaves a special in {2, 1}, the cell
    // swapped into.
    level.swap({2, 0}, {2, 1});
    level.waitFor("the special", [] { return TestLevel::at({2, 1}).justCreated(); });
    // The chance is certain, so many tries in the same instant would be likely to reach that cell
    // if it counted as free.
    for (int tries = 0; tries < 20; ++tries) gm().SpawMonster();

    EXPECT_FALSE(TestLevel::at({2, 1}).holds(PieceKind::MoveUpMonster));
    level.settle();
}

TEST(PetSkills, ConvertAPlainPieceThenAnyOrdinaryOneThenNothing) {
    TestLevel level{"$ r L"};
    wc().PetrandomSpecialABoard_Bomb();
    EXPECT_EQ(level.picture(), "$ r* L");
    wc().PetrandomSpecialABoard();
    // The piece is already a bomb. This skill takes specials too and makes it a line piece in
    // either direction, so both pictures are accepted.
    EXPECT_THAT(level.picture(), testing::AnyOf("$ r- L", "$ r| L"));
    wc().PetrandomSpecialABoard_Wipe();
    EXPECT_EQ(level.picture(), "$ @ L");
    EXPECT_EQ(wc().selected_temp->piece()->slotNum, 0);
    wc().PetrandomSpecialABoard();
    // selected_temp is the cell that the last skill chose. The coin, the colour bomb and `L`
    // cannot be converted, so nothing is chosen and it is null.
    EXPECT_EQ(wc().selected_temp, nullptr);
}

}  // namespace
}  // namespace crumb
