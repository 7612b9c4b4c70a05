// The rules of the cell kinds.
#include <cstdlib>
#include <map>
#include <set>

#include "kind_test_support.h"
#include "kinds/panels/boss_panel.h"
#include "kinds/panels/chocolate_panel.h"
#include "kinds/panels/flip_slate_panel.h"
#include "kinds/panels/flower_panel.h"

namespace crumb {
namespace {

// Draws small boards as text, acts on single cells and compares the board's picture afterwards
// with a second drawing. Rows are separated by slashes with the top one first, while Cell{x, y}
// counts y from the bottom, so in a board of four rows the first drawn is y = 3. A TestLevel lets
// its board come to rest while it is built unless settle is false, which is why some tests compare
// right after construction. Goals have to be set through the edit function, since it works on the
// level file that the board is built from. The cells and kinds are reached through the global
// gm(), whichever test is running.
TEST(CellKinds, AnswerAsTheirSortDoes) {
    // Gravity, matchable, switchable, destructible, stealable, fillable, solid.
    const std::pair<const char*, const char*> cases[] = {
        {"b b:shade b:slate b:enter b:exit b:template", "YYYYYY-"},
        {":block :pit :pot :octopus", "-Y-YY-Y"},
        {"#", "-Y-YY--"},
        {":rock :jelly :cjelly :tree :boss :choc :flower b:slate#1", "------Y"},
        {"b:frost b:monster", "-----YY"},
        {"b:lock", "YY-Y-YY"},
        {":in", "---Y--Y"},
        {":out", "---YY--"},
    };
    for (const auto& [row, expected] : cases) {
        const TestLevel level{row, {.settle = false}};
        for (Board* cell : gm().board) {
            BoardPanel& p = cell->panel;
            std::string answers;
            // The order of these calls has to stay that of the letters in the table. For b:lock,
            // YY-Y-YY reads: falls, matches, cannot be switched, can be destroyed, cannot be
            // stolen, can be filled, is solid.
            for (const bool yes : {p.allowsGravity(), p.isMatchable(), p.isSwitchable(), p.isDestructible(),
                                   p.isStealable(), p.isFillable(), p.isSolid()}) {
                answers += yes ? 'Y' : '-';
            }
            EXPECT_EQ(answers, expected) << level.picture(cell->arrayRef);
        }
    }
}

TEST(CellKinds, WearDownByMatchesBesideThemOrByBlasts) {
    // Each row holds a cell as drawn, its picture after a match beside it and its picture after a
    // line piece has swept over it. The two can differ: r:lock2 ignores the match, but the sweep
    // takes the piece and one layer of the lock, leaving :lock.
    const struct {
        const char *cell, *splashed, *blasted;
    } cases[] = {
        {":rock2", ":rock", ":rock"},
        {":jelly", ".", "."},
        {"r:frost", "r", "r"},
        {"r:lock2", "r:lock2", ":lock"},
        {"r:shade", "r:shade", "."},
        {":cjelly4", ":cjelly4", "."},
        {":block", ":block", ":block"},
        {":octopus", ":octopus", ":octopus"},
        {"r:slate#1", "r:slate", "r:slate"},
        {":slate#1:tree2", ":slate:tree2", ":slate:tree"},
        {"LL", "L", "L"},
        {"T", "T", "T"},
    };
    for (const auto& [cell, splashed, blasted] : cases) {
        {
            // The cell under test is x = 0. The move brings the b from x = 4 to x = 3, so the
            // match covers x = 1 to 3 and ends right beside it. The inner block ends this level
            // before the next one is built.
            TestLevel level{std::string{cell} + " b b y b"};
            level.play({4, 0}, {3, 0});
            EXPECT_EQ(level.picture({0, 0}), splashed) << cell;
        }
        TestLevel level{std::string{cell} + " . b-"};
        // The line piece at x = 2 fires along the row and reaches x = 0 across the empty cell, so
        // no match touches the tested cell here.
        level.at({2, 0}).destroyBox();
        level.settle();
        EXPECT_EQ(level.picture({0, 0}), blasted) << cell;
    }
}

TEST(CellKinds, TheTemplateLosesTwoAHit) {
    const TestLevel level{"b:template3 y:template2"};
    EXPECT_EQ(&level.at({0, 0}).pnd(), &gm().panelKind(PanelKind::ATemplate));
    // One hit takes two layers: 3 - 2 leaves 1, which the picture writes without a number, and 2 -
    // 2 leaves no template at all. The pieces on both cells survive.
    level.at({0, 0}).panelHit();
    level.at({1, 0}).panelHit();
    EXPECT_EQ(level.picture(), "b:template y");
}

TEST(EmptyPanel, LetsPiecesThroughOnlyToAWaitingCell) {
    // Three columns, three outcomes: b passes the gap and lands at the bottom, y stays because r
    // fills the cell below its gap, and g stays because a pit, unlike a gap, lets nothing through
    // even though the cell beneath is empty.
    const TestLevel level{"b y g / # # :pit / . r ."};
    EXPECT_EQ(level.picture(), ". y g / # # :pit / b r .");
}

TEST(ShadedPanel, IsNotCountedWhenABombFallsOffIt) {
    const auto edit = [](LevelFile& file) { file.target.isClearShadedGame = true; };
    TestLevel level{"b*:shade / y / g / r", {.edit = edit}};
    // The bottom piece goes first and without delay, so the column already has a hole to drop into
    // when the bomb at the top is set off. Settling between the two calls would move the bomb off
    // the shade before it fires.
    gm().destroyInTime({0, 0}, 0, 0);
    level.at({0, 3}).destroyBox();
    level.settle();
    EXPECT_EQ(level.picture({0, 3}), ":shade");
    EXPECT_EQ(wc().shadesRequiredNeed, 4);
}

TEST(ChocolatePanel, StopsSpreadingOnceItIsCracked) {
    TestLevel level{":choc2 :choc"};
    EXPECT_EQ(chocolate().chocolates.size(), 2U);
    level.at({0, 0}).SplashDamage();
    // The hit cell was drawn with durability 2, so it leaves the list of spreading cells at its
    // first hit. The untouched neighbour stays listed.
    EXPECT_EQ(chocolate().chocolates, PanelList{&level.at({1, 0}).panel});
    EXPECT_TRUE(wc().isDestroyChoc);
}

TEST(BossPanel, ChangesItsLookAtEachThirdOfItsBlood) {
    const auto edit = [](LevelFile& file) {
        file.target.isBossGame = true;
        file.target.totalbloodcount = 30;
    };
    TestLevel level{":exit0:boss3 :boss3", {.edit = edit}};
    // With 30 blood the changes fall at 20 and below 10. The stages sit on both sides of each
    // edge: 21 is still the first look and 20 the second, 10 is still the second and 9 the third.
    const struct {
        int blood;
        const char *picture, *look;
    } stages[] = {{21, ":exit0:boss3 :boss3", "BossPanel"},
                  {20, ":exit0:boss2 :boss2", "BossPanel2"},
                  {10, ":exit0:boss2 :boss2", "BossPanel2"},
                  {9, ":exit0:boss :boss", "BossPanel3"}};
    // Blood belongs to the boss kind and not to a cell, so hitting {0, 0} alone wears down both
    // cells. The stages must be listed with falling blood, as the loop can only lower it.
    const auto wound = [](int blood) {
        const auto& boss = static_cast<BossPanel&>(gm().panelKind(PanelKind::Boss));
        while (boss.current_blood > blood) TestLevel::at({0, 0}).SplashDamage();
    };
    for (const auto& [blood, picture, look] : stages) {
        wound(blood);
        EXPECT_EQ(level.picture(), picture);
        EXPECT_TRUE(level.shown(look)) << blood;
        EXPECT_TRUE(level.showsText(std::to_string(blood) + "/30"));
    }
    wound(0);
    EXPECT_EQ(level.picture(), ":exit0 .") << "what lay under the boss stays";
    EXPECT_FALSE(wc().BossPanelobj->active());
}

TEST(BossPanel, WithoutTheBossGoalHasNoBodyAndCanStillBeHit) {
    TestLevel level{":boss3 :boss3"};
    // One hit on one cell clears both, although they were drawn with durability 3: without the
    // goal there is no blood to use up.
    TestLevel::at({0, 0}).SplashDamage();
    EXPECT_EQ(level.picture(), ". .");
}

TEST(SnowMonsterPanel, IsUncoveredCellByCellAndGoesWithTheRelease) {
    TestLevel level{":snow0#1 :snow0#2 / :snow0#3 :snow0#4",
                    {.edit = [](LevelFile& file) { file.target.isSnowMonsterGame = true; }}};
    // Five hits, but only three different cells: {0, 0} and {1, 0} are struck twice and {1, 1} not
    // at all. Repeated hits must not stand in for the missing fourth cell, so the monster is still
    // there after the wait.
    for (const Cell cell : {Cell{0, 0}, Cell{0, 0}, Cell{1, 0}, Cell{0, 1}, Cell{1, 0}}) level.at(cell).SplashDamage();
    level.wait(6);
    EXPECT_EQ(level.picture(), ":snow0 :snow0 / :snow0 :snow0");
    EXPECT_FALSE(level.at({0, 0}).panel.frontPanel()->active());
    EXPECT_TRUE(level.at({1, 1}).panel.frontPanel()->active());

    // This is the last covered cell, and uncovering it releases the monster and empties the four
    // cells together.
    level.at({1, 1}).SplashDamage();
    level.wait(6);
    EXPECT_EQ(level.picture(), ". . / . .");
}

TEST(FlowerPanel, LosesItsTwoHighestFlowersWhereverItIsHit) {
    TestLevel level{":flower / :flower / :flower / :flower / :flower / :pot"};
    // The hit lands on the fourth flower from the top, yet the ones at y = 5 and y = 4 go.
    level.at({0, 2}).SplashDamage();
    EXPECT_EQ(level.picture(), ". / . / :flower / :flower / :flower / :pot");
    EXPECT_EQ(flowerPots().cut, PanelList{&level.at({0, 5}).panel});
    // The order matters: this hit takes y = 3 and y = 2, so the next one finds the flower at y = 1
    // alone and leaves it.
    level.at({0, 3}).SplashDamage();
    level.at({0, 1}).SplashDamage();
    EXPECT_EQ(level.picture(), ". / . / . / . / :flower / :pot") << "the lowest cannot be cut alone";
    EXPECT_EQ(flowerPots().flowers.size(), 1U);
}

TEST(FlipSlatePanel, KeepsItsStatusAndHidesWhatIsOnItWhenRebuilt) {
    TestLevel level{":slate#1:tree3 :slate:tree3 b b y b"};
    level.play({5, 0}, {4, 0});
    // The right cell is hit before the left one, so the order of the hits is the reverse of the
    // cells' order in the row.
    for (Board* cell : {&level.at({1, 0}), &level.at({0, 0})}) cell->panelHit();
    EXPECT_FALSE(level.at({0, 0}).panel.frontPanel()->active());
    EXPECT_TRUE(level.at({1, 0}).panel.frontPanel()->active());
    for (const int x : {0, 1}) {
        Animator* shown = level.at({x, 0}).panel.pi[1].backPanel->getInChildren<Animator>();
        // A name ending in " 1" belongs to a slate that is not face up, so the left one lies face
        // down and the right one face up.
        EXPECT_EQ(shown->current(), x == 0 ? "HUANG 1" : "HUANG");
        // The list must point at the very animator that now sits in the cell, with the left cell
        // still first although it was hit last.
        EXPECT_EQ(shown, flipSlates().animators[x].get());
    }
}

TEST(Portals, CarryPiecesToTheExitOfTheirNumber) {
    // In the first case y enters first and drops to the bottom under :out, then b lands on top of
    // it, while the column under :out2 stays empty. Pieces stay put where the exit's column is
    // full, where the exit has no cell below it, where the numbers differ and where frost holds
    // them. Pictures leave out the numbers of enter and exit.
    const std::pair<const char*, const char*> cases[] = {
        {"b # :out2 # :out / y # . # . / :in # . # .", ". # :out2 # :out / . # . # b / :in # . # y"},
        {"b # :out / :in # y", "b # :out / :in # y"},
        {"b # . / :in # :out", "b # . / :in # :out"},
        {"b # :out2 / :in # .", "b # :out2 / :in # ."},
        {"b:enter#2 y:enter#1 :exit#1 :exit#2 / r r . .", ":enter :enter :exit :exit / r r y b"},
        {"b # :exit#1:shade / y:enter#1:shade # .", ". # b:exit:shade / :enter:shade # y"},
        {"b:enter#1:frost # :exit#1 / r # .", "b:enter:frost # :exit / r # ."},
    };
    for (const auto& [before, after] : cases) {
        const TestLevel level{before};
        EXPECT_EQ(level.picture(), after) << before;
    }
}

TEST(Portals, InARingComeToRest) {
    for (const char* ring : {":out # :out2 / b # y / . # g / :in2 # :in", ":exit#1 / b / . / y:enter#1",
                             ":exit#1 # :exit#2 / b:enter#2 # y:enter#1", ":out / # / :in"}) {
        const auto pieces = [] { return std::ranges::count_if(gm().board, &Board::isFilled); };
        // Settling is put off so that the pieces can be counted before one moves. The ring could
        // carry them round for ever, so the test is that settling ends and that no piece was lost
        // or doubled; the last ring has no pieces and tests only the first.
        TestLevel level{ring, {.settle = false}};
        const auto before = pieces();
        level.settle();
        EXPECT_EQ(pieces(), before) << ring;
    }
}

/// Every kind at every durability, and the slates in each of their colours on either side. KIND_PICTURE=FILE.png in
/// the environment writes the board as a player sees it.
TEST(KindLooks, EachKindAtEachDurabilityHasALookOfItsOwn) {
    const auto bossLevel = [](LevelFile& file) {
        file.target.isBossGame = true;
        file.target.totalbloodcount = 30;
    };
    // Nothing settles, falls or matches here, so each cell keeps the state it is drawn in. The
    // second row from the top is y = 6 and holds the treasures at x = 1 to 4.
    TestLevel level{
        "b y g r n p t k n- p| b* @ / "
        "& T T T T b^ y^ g^ r^ n^ p^ p! / "
        "no pc b0 y1 g% $ L LL b:shade y:shade2 g:shade3 r:lock / "
        "g:lock2 r:lock3 n:frost p:frost2 b:frost3 y:monster3 g:monster2 :rock :rock2 :rock3 :jelly :jelly2 / "
        ":jelly3 :choc :choc2 :choc3 :tree :tree2 :tree3 :cjelly1 :cjelly2 :cjelly3 :cjelly4 :cjelly5 / "
        ":cjelly6 :cjelly7 :cjelly8 :octopus :pot :flower :flower2 :block :pit # :boss3 :boss3 / "
        "g:slate r:slate n:slate p:slate#1 b:slate#1 y:slate#1 :snow0#1 :snow0#1 :in :out :boss3 :boss3 / "
        "b:enter#1 y:exit#1 g r n p :snow0#1 :snow0#1 g r n p >>",
        {.settle = false, .edit = bossLevel, .adjust = holdPiecesUp}};
    level.wait(2);
    // The drawing has one sign for treasure, so those at x = 2, 3 and 4 are given slots 1, 2 and 3
    // by hand. dressMe has to follow, as it puts on the look of the new slot.
    for (int kind = 1; kind < 4; ++kind) {
        GamePiece& treasure = *level.at({1 + kind, 6}).piece();
        treasure.slotNum = kind;
        treasure.dressMe();
    }
    // Six slates are drawn, three plain and three with #1, so the index modulo 3 gives each status
    // once in either group.
    for (size_t slate = 0; slate < flipSlates().animators.size(); ++slate) {
        const std::string status = std::array{"LAN", "HUANG", "HONG"}[slate % 3];
        flipSlates().animators[slate]->play(status + (flipSlates().faceUp[slate] ? "" : " 1"));
    }
    level.at({6, 1}).panelHit();  // one cell of the snowman uncovered
    level.wait(1);

    // Which look shows which kind in which state.
    std::map<std::string, std::set<std::string>> shows;
    for (const Board* cell : gm().board) {
        for (const PanelInfo& layer : cell->panel.pi) {
            // The boss is one body over its cells, and a snow cell's durability is the number of its monster.
            const PanelKind kind = layer.pnd->kind;
            if (layer.pnd->hasNoSkin || kind == PanelKind::Boss || kind == PanelKind::SnowMonster) continue;
            const Template* look = layer.pnd->skinFor(layer.durability);
            ASSERT_NE(look, nullptr) << level.picture(cell->arrayRef);
            // The states are kept in a set, so several cells in the same state count once.
            shows[look->name()].insert(fmt::format("layer {} of {}", static_cast<int>(kind), layer.durability));
        }
        if (const PieceDefinition* kind = cell->pd()) {
            const GamePiece& piece = *cell->piece();
            ASSERT_NE(kind->getSkin(piece.slotNum), nullptr) << level.picture(cell->arrayRef);
            shows[kind->getSkin(piece.slotNum)->name()].insert(
                fmt::format("piece {} in {}", static_cast<int>(kind->kind), piece.slotNum));
        }
    }
    // A look with two states means that a player could not tell them apart; the message lists the
    // states that share it.
    for (const auto& [look, states] : shows)
        EXPECT_EQ(states.size(), 1U) << look << ": " << fmt::format("{}", fmt::join(states, ", "));
    if (const char* picture = std::getenv("KIND_PICTURE")) level.shot(picture);
}

}  // namespace
}  // namespace crumb
