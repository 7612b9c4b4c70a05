// The rules of the pieces that are not specials.
#include "kind_test_support.h"
#include "platform/draw/label.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

// Plays moves on drawn boards and checks what pieces other than specials do when they are matched,
// swept, counted down, spawned or moved. Most tests compare the picture of the board, the moves
// left or a label's text after the move. Several kinds depend on level rules, which countingFrom
// and the other edit functions write into the level file before the board is built. countingFrom
// allows 10 moves, so one move leaves 9, and hands its argument to the kinds that count moves
// down.
auto countingFrom(int moves) {
    return [moves](LevelFile& file) {
        file.target.isMaxMovesGame = true;
        file.target.allowedMoves = 10;
        file.target.BoomMoves = moves;
    };
}

// Reads the number that the player sees, not the counter behind it. The cell must hold a piece
// with a CountDownText child, since nothing here checks for one.
std::string countOn(Cell cell) {
    return TestLevel::at(cell).piece()->thisPiece->child("CountDownText").get<Label>()->text;
}

TEST(NormalPiece, AMatchOfTomatoesLeavesOneKetchup) {
    TestLevel level{"t t y t"};
    // The swap makes three tomatoes at x = 0 to 2, and the ketchup is left at x = 2, the cell that
    // was moved to.
    level.play({3, 0}, {2, 0});
    EXPECT_EQ(level.picture(), ". . k y");
}

TEST(NormalPiece, ComesInTheLevelsColoursLikeTheKindsThatMatchWithIt) {
    const TestLevel level{"b", {.colours = 4}};
    const auto drawn = [](PieceKind kind) {
        std::array<int, kColourSlots> counts{};
        // at() makes a slot outside the colour table fail the test instead of writing past the
        // array.
        for (int i = 0; i < 4000; ++i) ++counts.at(gm().pieceKind(kind).skinToUseDuringSpawn({}));
        return counts;
    };
    // A reference, so the assignments below change the kind itself. Only the normal piece gets
    // weights, yet the other three kinds must follow them.
    std::vector<int>& weights = gm().pieceKind(PieceKind::Normal).weights;
    weights = {25, 0, 75, 0};
    for (const PieceKind kind : {PieceKind::Normal, PieceKind::Coni, PieceKind::CountDownBoom, PieceKind::PopOff}) {
        const auto counts = drawn(kind);
        // 25 of 100 parts of 4000 draws is 1000, and 120 is more than four standard deviations, so
        // chance alone hardly ever fails this. The next check shows that no draw fell on the
        // colours of weight 0.
        EXPECT_NEAR(counts[0], 1000, 120);
        EXPECT_EQ(counts[0] + counts[2], 4000);
    }
    weights = {0, 0, 0, 0};
    // Four colours are in play, so an even spread is again 4000 / 4 = 1000.
    EXPECT_NEAR(drawn(PieceKind::Normal)[3], 1000, 120) << "without weights every colour in play is as likely";
}

TEST(BalloonPiece, GivesFiveMovesOnlyWhenMatched) {
    // A matched balloon gives 10 - 1 + 5 = 14 moves, whether it waits in the line or is the piece
    // that is moved. Swept by a line piece or turned into one, it gives nothing and 10 - 1 = 9
    // remain.
    const struct {
        const char* drawing;
        int movesLeft;
        Cell from{3, 0};
    } cases[] = {{"b bo y b", 14},
                 {"b b y bo", 14},
                 {"b b- y b ro", 9},
                 {". . bo . / b b y b", 9, {2, 1}}};  // turned into the line piece that the match leaves
    for (const auto& [drawing, movesLeft, from] : cases) {
        TestLevel level{drawing, {.edit = countingFrom(5)}};
        level.play(from, {2, 0});
        EXPECT_EQ(wc().movesLeft(), movesLeft) << drawing;
    }
}

TEST(BalloonPiece, FliesOffByItselfWhereverItHasFallen) {
    TestLevel level{"r . . . . / go . . . . / b b y b n", {.edit = countingFrom(1)}};
    // The match takes the b under the balloon, so the balloon drops to {0, 0} and r to {0, 1}.
    // Only once it has flown off can r fall to the bottom.
    level.swap({3, 0}, {2, 0});
    level.wait(1.5F);
    EXPECT_EQ(level.picture(), ". . . . . / r . . . . / go . . y n") << "it keeps its cell during the flight";
    level.settle();
    EXPECT_EQ(level.picture(), ". . . . . / . . . . . / r . . y n");
    // Only the move itself was counted, 10 - 1; flying off pays no bonus.
    EXPECT_EQ(wc().movesLeft(), 9);
}

TEST(CountDownBoom, CountsMovesAndEndsTheLevelAtZero) {
    TestLevel level{"b b y b r! g g n g p!", {.edit = countingFrom(2)}};
    level.play({3, 0}, {2, 0});
    EXPECT_EQ(countOn({4, 0}), "1");
    // The second move brings the count from 1 to 0. Both countdown pieces vanish from the board,
    // while the y and n that were swapped aside remain.
    level.play({8, 0}, {7, 0});
    EXPECT_TRUE(level.showsText("The timeboom is triggered!"));
    EXPECT_EQ(level.picture(), ". . . y . . . . n .");
}

TEST(CountDownBoom, WithoutAFuseCountsOnBelowZeroAndNeverGoesOff) {
    TestLevel level{"b b y b r! g g n g", {.edit = countingFrom(0)}};
    // The count starts at 0, so the first move already takes it to -1; going below zero must not
    // be taken for reaching it.
    level.play({3, 0}, {2, 0});
    EXPECT_EQ(countOn({4, 0}), "-1");
    level.play({8, 0}, {7, 0});
    EXPECT_EQ(countOn({4, 0}), "-2");
    EXPECT_FALSE(wc().isGameOver);
}

TEST(CountDownBoom, IsDefusedByAMatch) {
    TestLevel level{"b b! y b", {.edit = countingFrom(2)}};
    // Declared after the level, so it is destroyed first and can put the former effects back while
    // the level still stands.
    const EffectLog log;
    level.play({3, 0}, {2, 0});
    EXPECT_EQ(log.count(animType::COUNTDOWNMATCH), 1);
    EXPECT_FALSE(wc().isGameOver);
}

TEST(Refill, DropsTheKindsThatTheLevelAllows) {
    const struct {
        void (*allow)(LevelTarget&);
        // The coin is the exception: even when allowed and at full chance, a normal piece drops
        // while the level is still being played.
        PieceKind kind;
    } cases[] = {
        {[](LevelTarget& t) { t.CanDropCoin = true; }, PieceKind::Normal},
        {[](LevelTarget& t) { t.isHaveCountDownBoom = true; }, PieceKind::CountDownBoom},
        {[](LevelTarget& t) { t.isHavePopPiece = true; }, PieceKind::PopOff},
        {[](LevelTarget& t) { t.CanDropSilverCoin = true; }, PieceKind::SilverCoin},
        {[](LevelTarget& t) { t.isTreasureGame = true; }, PieceKind::Treasure},
    };
    for (const auto& [allow, kind] : cases) {
        const auto edit = [allow = allow](LevelFile& file) {
            LevelTarget& t = file.target;
            // Each chance is set to 100 in each case, so only the one permission that allow grants
            // decides which kind fills the single empty cell.
            t.CoinSpawn = t.countDownBoomSpawn = t.PopPieceSpawn = t.SilverCoinSpawn = t.chanceToSpawn = 100;
            allow(t);
        };
        const TestLevel level{".", {.refill = true, .edit = edit}};
        EXPECT_TRUE(level.at({0, 0}).holds(kind)) << level.picture();
    }
}

TEST(ConiPiece, DropsWhileAWonLevelEndsAndPaysACoin) {
    TestLevel level{"b bc y b"};
    const int coins = Commondata::coin_count;
    level.play({3, 0}, {2, 0});
    EXPECT_EQ(Commondata::coin_count, coins + 1);

    PieceDefinition& coin = gm().pieceKind(PieceKind::Coni);
    // Play has to be over before the coin can drop. The kind answers with itself when it would
    // spawn and with null when not, and GameOverWithOutSpecial turns the answer to null again.
    gm().endPlay();
    wc().CoinSpawn = 60;
    wc().CanDropCoin = true;
    EXPECT_EQ(coin.chanceToSpawnThis({}), &coin);
    wc().GameOverWithOutSpecial = true;
    EXPECT_EQ(coin.chanceToSpawnThis({}), nullptr);
}

TEST(ListedPieces, LeaveTheirListsHoweverTheyEnd) {
    // Three ways for a piece to go: destroyed, turned into another kind, and displaced by a rock
    // set on its cell. None may leave an entry behind in a list.
    const std::function<void(Board&)> ends[] = {
        [](Board& cell) { cell.forceDestroyBox(); },
        [](Board& cell) { cell.piece()->specialMe(gm().pieceKind(PieceKind::Bomb)); },
        [](Board& cell) { cell.panel.setType(gm().panelKind(PanelKind::Rock), 3, 0); },
    };
    const auto listed = [] {
        return std::array{popPieces().size(), crystalBalls().size(), wc().upMonsterList.size(),
                          wc().treasureList.size()};
    };
    for (const auto& end : ends) {
        const TestLevel level{"b0 y1 g% r^ T"};
        // b0 and y1 are the two pop pieces; g%, r^ and T add one entry to each of the other lists.
        EXPECT_EQ(listed(), (std::array<size_t, 4>{2, 1, 1, 1}));
        for (Board* cell : gm().board) end(*cell);
        EXPECT_EQ(listed(), (std::array<size_t, 4>{}));
    }
}

TEST(MoveUpMonster, ClimbsARowAMoveUnlessAnotherIsAbove) {
    TestLevel level{"n y n^ . . . . / p g^ p . . . . / g^ r^ r b b y b"};
    // g^ climbs in the first column and g^ in the second, each trading places with the piece
    // above. r^ stays because a monster stood over it, although that one climbs in the same move,
    // and n^ is already in the top row.
    level.play({6, 0}, {5, 0});
    EXPECT_EQ(level.picture(), "n g^ n^ . . . . / g^ y p . . . . / p r^ r . . . y");
}

TEST(MoveUpMonster, ItsClimbActsOnItsCellWhateverStandsThereByThen) {
    TestLevel level{"y . . / b* r g / g^ y n"};
    // The climb is only started here and acts after a delay. By then the cell holds a line piece,
    // which is swapped with the bomb above it, and this must not count as a move of the player.
    gm().pieceKind(PieceKind::MoveUpMonster).onPlayerMove(level.at({0, 0}));
    level.at({0, 0}).convertToSpecialNoDestroy(gm().pieceKind(PieceKind::Horizontal), 0);
    level.wait(1);
    level.settle();
    EXPECT_EQ(level.picture(), ". . . / . . . / . . .") << "the bomb and the line piece have combined";
    EXPECT_EQ(gm().moves, 0);
}

TEST(MoveUpMonster, AppearsInPlaceOfAPieceButNeverOfALollipop) {
    TestLevel level{"g L y LL g / b r b r b", {.edit = [](LevelFile& file) {
                        file.target.isUpMonsterGame = true;
                        file.target.numOfupMonster = {true};
                        file.target.upMonsterChanceToSpawn = 100;
                    }}};
    // The choice is random, so one try could miss the lollipops by luck. Twenty tries at chance
    // 100 must still add just one monster, in place of y.
    for (int attempt = 0; attempt < 20; ++attempt) gm().SpawMonster();
    EXPECT_EQ(level.picture(), "g L b^ LL g / b r b r b");
}

TEST(MoveUpMonster, LosesTheLevelUncountedOnItsGoalCell) {
    const auto edit = [](LevelFile& file) {
        file.target.isUpMonsterGame = true;
        file.target.upMonsterCollected = {0, 0, 1};
        file.target.upMonsterGoal = {{0, 1}};
    };
    TestLevel level{"r . . . . / g^ b b y b", {.edit = edit}};
    // The match lets g^ climb from {0, 0} to its goal at {0, 1}. The one green monster still to be
    // collected stays at 1, as reaching the goal loses the level and is no collection.
    level.swap({4, 0}, {3, 0});
    level.waitFor("the offer", hasLevelEnded);
    EXPECT_TRUE(level.showsText("The monster won"));
    EXPECT_EQ(wc().upMonsterCollected[2], 1);
}

}  // namespace
}  // namespace crumb
