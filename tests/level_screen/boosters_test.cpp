// The five boosters, bought and used by touch.
#include "board_engine/board_check.h"
#include "level_screen/boosters/booster_preview.h"
#include "level_screen/boosters/booster_table.h"
#include "level_screen/boosters/property_boom.h"
#include "level_screen/screen_level.h"
#include "platform/input/input.h"
#include "player_data/guide_type_data.h"

namespace crumb {
namespace {

using testing::UnorderedElementsAreArray;

// Changes only the level file, so it has to be called before game.open(). Kind and strength lie in
// two arrays under the same index and are written together, which keeps an old strength from
// staying behind.
void lay(LevelFile& level, Cell cell, PanelKind kind, int strength = 0) {
    level.layout.panelArray[level.info.cellIndex(cell.x, cell.y)] = static_cast<int>(kind);
    level.layout.pStrength[level.info.cellIndex(cell.x, cell.y)] = strength;
}

// Drives the boosters through fed input: hold() presses a button and drags, moveOnto() drags on,
// release() lets go. cleared() compares against the pieces that release() noted, so it means
// nothing before a release.
class Boosters : public testing::Test {
protected:
    // Reads the live stock through the booster's pointer. The tag must be one that findBooster()
    // knows, as the result is not checked.
    static int stock(int tag) { return *findBooster(tag)->count; }

    /// Returns in the frame of the release.
    void use(int tag, Cell cell) {
        hold(tag, cell);
        release();
    }

    // The button must be visible, since the result of shown() is used unchecked. The frame between
    // press and move lets the game see the press on the button before the pointer leaves it.
    void hold(int tag, Cell cell) {
        input().feedPress(game.placeOf(*game.shown(findBooster(tag)->buttonName)));
        game.step();
        moveOnto(cell);
    }

    void moveOnto(Cell cell) {
        // Input works in screen points and cells stand in world space, so the position goes
        // through the main camera.
        input().feedMove(Camera::main()->worldToScreen(gm().iBoard(cell).position));
        game.step(2);
    }

    void release() {
        pieces_.clear();
        // The pieces are noted before the release is fed, so one destroyed in the very frame of
        // the release is still reported. Unfilled cells are skipped.
        for (const Board* cell : gm().board) {
            if (cell->isFilled()) pieces_.emplace_back(cell->arrayRef, cell->piece());
        }
        // Lets go where the pointer already is, which makes the cell of the last moveOnto() the
        // target.
        input().feedRelease(input().pointer());
        game.step();
    }

    /// Where the pieces stood, at the release, that have been destroyed since.
    std::vector<Cell> cleared() const {
        std::vector<Cell> cells;
        for (const auto& [cell, piece] : pieces_) {
            // The piece is tested and not its cell: one that merely fell is not reported, and a
            // cell that was refilled still is.
            if (!piece->pd()) cells.push_back(cell);
        }
        return cells;
    }

    static std::size_t markers() { return world().findAll<SpritePropertyDi>().size(); }

    ScreenLevel game;

private:
    std::vector<std::pair<Cell, PieceRef>> pieces_;
};

TEST_F(Boosters, AnEmptyButtonBuysOneIfTheCoinsReach) {
    game.open(ScreenLevel::hopeless());
    for (const auto& [tag, price] : {std::pair{1, 1000}, {2, 750}, {3, 1000}, {4, 1500}, {5, 2500}}) {
        const Booster& booster = *findBooster(tag);
        // Each booster starts with one in stock, so this empties it and turns the button into an
        // offer to buy.
        booster.add(-1);
        // Leaves the player one coin short. The purse is at 0 when each round begins, so for tag 2
        // it holds 749 here and exactly 750 after the extra coin below.
        playerData().addConin_Count(price - 1);
        game.tap(booster.buttonName);
        game.step(6);
        EXPECT_EQ(stock(tag), 0);
        EXPECT_TRUE(game.gum().PropertyCoin[tag - 1]->active());

        playerData().addConin_Count(1);
        // A full drag onto a cell, yet the stock ends at 1: the press bought the booster, and the
        // same touch must not go on to spend it.
        use(tag, {3, 3});
        EXPECT_EQ(stock(tag), 1) << "the touch that buys does not use";
        EXPECT_EQ(game.coins(), 0);
        EXPECT_FALSE(game.gum().PropertyCoin[tag - 1]->active());
    }
    EXPECT_EQ(gm().score, 0);
}

TEST_F(Boosters, TheShuffleFiresOnTouch) {
    game.open(ScreenLevel::hopeless());
    const auto colours = [] {
        std::vector<int> all;
        // Every cell needs a piece here, as piece() is used unchecked. The colours come in board
        // order, so two lists can be compared place by place.
        for (const Board* cell : gm().board) all.push_back(cell->piece()->slotNum);
        return all;
    };
    const auto before = colours();
    game.script("tap property_ref\nwait 1\nsettle");
    EXPECT_NE(colours(), before);
    EXPECT_EQ(stock(kRefreshTag), 0);
}

TEST_F(Boosters, ATapAloneSaysToDragAndADragDoesNot) {
    game.open(ScreenLevel::hopeless());
    game.script("tap property_one");
    EXPECT_TRUE(game.shown("dragHint"));
    // The tap brings up the hint but costs nothing.
    EXPECT_EQ(stock(kOneCellTag), 1);
    game.wait(2.1F);
    EXPECT_FALSE(game.shown("dragHint"));
    game.tap("property_one");
    game.wait(1);
    game.tap("property_one");
    // 2.5 seconds after the first tap, when its hint would be gone, but only 1.5 after the second.
    // The hint is still up, so the second tap restarted its time.
    game.wait(1.5F);
    EXPECT_TRUE(game.shown("dragHint")) << "a second tap keeps it up for as long again";

    game.wait(1);
    use(kAreaTag, {3, 3});
    EXPECT_FALSE(game.shown("dragHint"));
    EXPECT_EQ(stock(kAreaTag), 0);
}

TEST_F(Boosters, NoneIsSpentWhileThePiecesAreInTheJar) {
    game.open(ScreenLevel::hopeless());
    // Reshuffle is held by hand and the pieces are sent off, which keeps the board in that state
    // while all the boosters are tried in turn.
    gm().hold(InputHold::Reshuffle);
    gm().resetBoardAndPosition();
    game.wait(2);
    for (const Booster& booster : kBoosters) {
        use(booster.tag, {3, 3});
        EXPECT_EQ(stock(booster.tag), 1) << booster.buttonName;
    }
    // Once the board has settled the same drag works, so it was the reshuffle that blocked it
    // above.
    game.script("settle");
    use(kOneCellTag, {3, 3});
    EXPECT_EQ(stock(kOneCellTag), 0);
}

TEST_F(Boosters, TheHammerStrikesAfterAQuarterOfASecond) {
    game.open(ScreenLevel::hopeless());
    use(kOneCellTag, {3, 6});
    game.wait(0.2F);
    // Swaps are already barred while the hammer swings, before anything has been hit.
    EXPECT_FALSE(gm().canSwap());
    EXPECT_EQ(gm().score, 0);
    // 0.32 seconds after the release, so the blow falls between 0.2 and 0.32 seconds.
    game.wait(0.12F);
    EXPECT_THAT(cleared(), UnorderedElementsAreArray({Cell{3, 6}}));
    EXPECT_EQ(gm().score, 10);
    game.wait(1.5F);
    EXPECT_FALSE(game.shown("one_moban"));
}

TEST_F(Boosters, TheHammerUnwrapsOrTakesALollipopAndIsSpent) {
    // The second number is how many lollipops remain: Lollipop2 loses its wrapping and leaves one,
    // a plain Lollipop is taken and leaves none.
    for (const auto& [kind, leaves] : {std::pair{PieceKind::Lollipop2, 1}, {PieceKind::Lollipop, 0}}) {
        LevelFile level = ScreenLevel::hopeless();
        level.layout.pieceArray[level.info.cellIndex(3, 6)] = static_cast<int>(kind);
        game.open(level);
        // Brings the stock to exactly 1 whatever the round before left: with 0 in stock it adds 1,
        // with 1 it adds nothing.
        findBooster(kOneCellTag)->add(1 - stock(kOneCellTag));
        use(kOneCellTag, {3, 6});
        game.wait(0.5F);
        EXPECT_EQ(stock(kOneCellTag), 0);
        const auto lollipops =
            std::ranges::count_if(gm().board, [](const Board* cell) { return cell->holdsLollipop(); });
        EXPECT_EQ(lollipops, leaves) << static_cast<int>(kind);
        EXPECT_EQ(gm().score, 0) << "a splash is no blow";
    }
}

TEST_F(Boosters, TheBombAndItsPreviewStopAtTheEdge) {
    game.open(ScreenLevel::hopeless());
    hold(kAreaTag, {3, 3});
    // Three by three cells around {3, 3}. In the corner {0, 6} only columns 0 and 1 and rows 5 and
    // 6 are on the board, which leaves 4 markers, 4 pieces and 4 times 10 points.
    EXPECT_EQ(markers(), 9U);
    moveOnto({0, 6});
    EXPECT_EQ(markers(), 4U);
    release();
    game.step();
    EXPECT_EQ(markers(), 0U);
    EXPECT_THAT(cleared(), UnorderedElementsAreArray({Cell{0, 5}, {0, 6}, {1, 5}, {1, 6}}));
    EXPECT_EQ(gm().score, 40);
}

TEST_F(Boosters, TheCarScoresMoreForEachPieceAndPassesOverGaps) {
    LevelFile level = ScreenLevel::hopeless();
    // The gap leaves six tiles in the row, so the five markers below are all but the last.
    lay(level, {2, 6}, PanelKind::Empty);
    game.open(level);
    hold(kRowTag, {4, 6});
    game.wait(0.45F);
    EXPECT_EQ(markers(), 5U) << "the wave has come as far as the last tile but one";
    release();
    game.wait(0.7F);
    EXPECT_THAT(cleared(), UnorderedElementsAreArray({Cell{0, 6}, {1, 6}, {3, 6}}));
    // Each piece is worth 10 more than the one before. The gap at {2, 6} does not count as a step,
    // so {3, 6} brings 30 and not 40.
    EXPECT_EQ(gm().score, 10 + 20 + 30);
    game.wait(0.45F);
    EXPECT_FALSE(gm().canSwap());
    EXPECT_FALSE(PropertyBoom::PropertyUse);
    game.wait(0.1F);
    // A superset is enough, because the first three pieces are still in the list and others may
    // have gone since.
    EXPECT_THAT(cleared(), testing::IsSupersetOf({Cell{4, 6}, {5, 6}, {6, 6}}));
    EXPECT_FALSE(game.shown("animation_lucar"));
    // Either sign will do: swaps may still be barred for another reason, such as pieces that are
    // falling.
    EXPECT_TRUE(PropertyBoom::PropertyUse || gm().canSwap()) << "the board is opened once the car is through";
}

TEST_F(Boosters, TheSnowmanMakesLinePiecesOnHisWayDownAndThenFiresThem) {
    game.open(ScreenLevel::hopeless());
    const auto isLine = [](int y) {
        return gm().iBoard({5, y}).holds(PieceKind::Horizontal) || gm().iBoard({5, y}).holds(PieceKind::Vertical);
    };
    const int colour = gm().iBoard({5, 4}).piece()->slotNum;
    // The cell only chooses the column. He starts at the top, so after 0.75 seconds rows 6, 5 and
    // 4 are changed and row 3 is not, although he was dropped on row 2.
    use(kColumnTag, {5, 2});
    game.wait(0.75F);
    EXPECT_TRUE(isLine(6) && isLine(5) && isLine(4) && !isLine(3));
    EXPECT_EQ(gm().iBoard({5, 4}).piece()->slotNum, colour);
    game.wait(1);
    EXPECT_EQ(gm().score, 0);
    game.wait(1.8F);
    EXPECT_FALSE(gm().canSwap());
    EXPECT_FALSE(PropertyBoom::PropertyUse);
    // The column alone has seven pieces. The line pieces made there may clear rows as well, so
    // seven is the least.
    EXPECT_GE(cleared().size(), 7U);
    game.wait(0.1F);
    EXPECT_TRUE(PropertyBoom::PropertyUse || gm().canSwap()) << "the board is opened once the column has gone";
    game.script("settle");
    EXPECT_EQ(world().find("snow_road"), nullptr);
}

TEST_F(Boosters, EachIsSpentOnceAndReopensTheBoardWhateverItsShapeAndObstacles) {
    LevelFile level = ScreenLevel::hopeless();
    lay(level, {3, 4}, PanelKind::Rock, 3);
    lay(level, {2, 3}, PanelKind::Locked, 2);
    lay(level, {4, 3}, PanelKind::Frost, 1);
    lay(level, {6, 3}, PanelKind::Block);
    for (const BoardType shape : {BoardType::Square, BoardType::Hexagon}) {
        for (int tag = kOneCellTag; tag <= kColumnTag; ++tag) {
            game.open(level, 100, shape);
            // Sets the stock to 3, so a booster spent twice would show as 1 and one never spent as
            // 3.
            findBooster(tag)->add(3 - stock(tag));
            // Taken before the drag, so that this very piece can be followed even after another
            // has moved into its cell.
            const PieceRef target = gm().iBoard({3, 3}).piece();
            game.script(fmt::format("drag {} 3 3", findBooster(tag)->buttonName));
            EXPECT_FALSE(gm().canSwap());
            EXPECT_FALSE(game.shown("middle_sprites"));
            game.script("settle");
            EXPECT_FALSE(target->pd() && target->isOnBoard()) << "the piece it was dropped on is gone";
            EXPECT_TRUE(gm().takesInput()) << tag;
            EXPECT_EQ(stock(tag), 2);
            EXPECT_GT(gm().score, 0);
            // A booster does not use up one of the player's moves.
            EXPECT_EQ(gm().moves, 0);
            EXPECT_EQ(findBoardFault(gm()), std::nullopt);
        }
    }
}

TEST_F(Boosters, NothingToHitSpendsNothing) {
    LevelFile level = ScreenLevel::hopeless();
    for (int y = 0; y < 7; ++y) lay(level, {6, y}, PanelKind::Rock, 1);
    lay(level, {0, 6}, PanelKind::Block);
    lay(level, {1, 6}, PanelKind::Empty);
    game.open(level);
    // Three ways to have no target: the hammer on a Block, the bomb centred on an Empty panel, and
    // the snowman in a column that is Rock from top to bottom. The bomb is refused although there
    // are pieces next to its centre.
    for (const auto& [tag, cell] : {std::pair{kOneCellTag, Cell{0, 6}}, {kAreaTag, {1, 6}}, {kColumnTag, {6, 3}}}) {
        use(tag, cell);
        EXPECT_EQ(stock(tag), 1);
        EXPECT_TRUE(gm().canSwap());
        EXPECT_FALSE(game.shown("middle_sprites"));
    }
}

TEST_F(Boosters, ADragThatIsCutShortHidesItsMarkersAndSpendsNothing) {
    game.open(ScreenLevel::hopeless());
    // Each entry starts its interruption with true and ends it with false, so one loop covers both
    // a hold on the input and the pause panel.
    const std::array<std::function<void(bool)>, 2> interruptions{
        [](bool on) { gm().setHold(InputHold::Creature, on); },
        [&](bool on) { on ? game.gum().showPausePanel() : game.gum().hidePausePanel(); }};
    for (const auto& interrupt : interruptions) {
        hold(kAreaTag, {3, 3});
        EXPECT_TRUE(game.shown("middle_sprites"));
        interrupt(true);
        game.step();
        EXPECT_FALSE(game.shown("middle_sprites"));
        EXPECT_EQ(markers(), 0U);
        // The interruption ends before the finger lifts. The release then comes on an open board,
        // and the stock shows that the broken drag was not taken up again.
        interrupt(false);
        release();
        EXPECT_EQ(stock(kAreaTag), 1);
    }
}

TEST_F(Boosters, ATutorialLetsOneThroughOnlyOnItsOwnCell) {
    LevelFile level = LevelFile::blank(11, 11, 6);
    level.target = ScreenLevel::hopeless().target;
    game.open(level);
    Guidedata::guide_state = true;
    Guidedata::current_level = Guidedata::current_guide_level = 0;
    // The first cell of the swap that the tutorial's first step asks for; it is the only one on
    // which a booster is let through.
    const auto [x, y] = GuideTypeData::step(0, 0)->swap->a;
    use(kOneCellTag, {x + 1, y});
    EXPECT_EQ(stock(kOneCellTag), 1);
    EXPECT_FALSE(Guidedata::guide_state_wait);
    // Two flags with similar names: guide_state_waiting shuts out even the right cell, while
    // guide_state_wait is raised once a booster has gone through.
    Guidedata::guide_state_waiting = true;
    use(kOneCellTag, {x, y});
    EXPECT_EQ(stock(kOneCellTag), 1) << "nothing goes through between two steps";
    EXPECT_TRUE(gm().canSwap());
    Guidedata::guide_state_waiting = false;
    use(kOneCellTag, {x, y});
    EXPECT_EQ(stock(kOneCellTag), 0);
    EXPECT_TRUE(Guidedata::guide_state_wait);
}

}  // namespace
}  // namespace crumb
