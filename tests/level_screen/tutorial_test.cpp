/*
 * Plays the guided lessons in the level scene and checks that each swap does what its words
 * promise, that words, buttons and hand leave the lit cells in view, and that a lesson is saved
 * when finished but not when left. Most tests that play a lesson through use walkTutorial, which
 * waits for a step, records a BoardLook, does what is asked and passes that look to a callback.
 * For guided swaps, a second look is taken there and both go to the Effect listed under the level
 * and step. Looks and steps come from global state, so a level scene must be open first.
 */
#include <functional>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/tutorial/guide_manager.h"
#include "platform/core/random.h"
#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "platform/draw/painter.h"
#include "platform/input/collider.h"
#include "platform/render/snapshot.h"
#include "player_data/game_data_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/level_play.h"
#include "support/played_game.h"

namespace crumb {
namespace {

// Both indices are the game's own and count from 0. The result is dereferenced unchecked, so call
// this only while a step is current.
const GuideStep& currentStep() {
    return *GuideTypeData::step(Guidedata::current_level, Guidedata::current_guide_level);
}

// Level and step count from 1 here and in the other helpers, while the guide's table counts from
// 0: awaitStep(game, 1, 1) looks up step(0, 0). The board must be ready as well as the words
// shown, since callers drag a piece straight afterwards.
void awaitStep(PlayedGame& game, int level, int step) {
    const std::string_view words = GuideTypeData::step(level - 1, step - 1)->text;
    game.waitFor("the step", [&] { return game.showsText(words) && isBoardReady(); });
}

/// What a step may have changed on a cell.
struct CellLook {
    Cell at;
    // The piece itself, not just its looks, so that isGone can ask about the same piece after the
    // swap, wherever it has fallen.
    PieceRef piece;
    int kind;  ///< -1 for an empty cell.
    // The piece's slotNum, also -1 for an empty cell.
    int colour;
    PanelKind panel;
    int durability;
};

// A record of the board at one moment. Effects compare one taken before a swap with one taken
// after it.
struct BoardLook {
    std::vector<CellLook> cells;
    int moves;
    int coveredSnow;  ///< Cells of trapped snowmen that no match has reached yet.

    // Reads the live board as it is constructed, so the place where a BoardLook is declared
    // decides which moment it records.
    BoardLook() : moves(gm().moves), coveredSnow(static_cast<int>(wc().SnowPanelList.size())) {
        for (Board* cell : gm().board) {
            const bool filled = cell->isFilled();
            cells.push_back({cell->arrayRef, cell->piece(), filled ? static_cast<int>(cell->pd()->kind) : -1,
                             filled ? cell->piece()->slotNum : -1, cell->pnd().kind, cell->panel.durability()});
        }
    }

    // The cell must be on the board: the search result is dereferenced without a check for a miss.
    const CellLook& at(Cell cell) const { return *std::ranges::find(cells, cell, &CellLook::at); }
    int count(const std::function<bool(const CellLook&)>& fits) const {
        return static_cast<int>(std::ranges::count_if(cells, fits));
    }
    /// Of the layers of that kind.
    int strength(PanelKind kind) const {
        int sum = 0;
        // A layer with durability 0 still counts as one, so that its removal lowers the sum. Two
        // locked cells with durability 2 and 0 give 2 + 1 = 3, and 2 once the second is cleared.
        for (const CellLook& cell : cells) sum += cell.panel == kind ? std::max(cell.durability, 1) : 0;
        return sum;
    }
};

// A piece that merely fell to another cell is not gone. It has to have lost its definition or left
// the board.
bool isGone(const PieceRef& piece) {
    return !piece->pd() || !piece->isOnBoard();
}

auto ofKind(PieceKind kind) {
    // Compared as integers because an empty cell holds -1 in place of a kind.
    return [kind](const CellLook& cell) { return cell.kind == static_cast<int>(kind); };
}

auto ofPanel(PanelKind kind) {
    return [kind](const CellLook& cell) { return cell.panel == kind; };
}

const auto isLinePiece = [](const CellLook& cell) {
    return ofKind(PieceKind::Horizontal)(cell) || ofKind(PieceKind::Vertical)(cell);
};

// Reads the number the player sees on the piece. Returns -1 if the piece has no node or the node
// has no countdown text.
int countdownOf(const PieceRef& piece) {
    const Node* text = piece->thisPiece ? piece->thisPiece->find("CountDownText") : nullptr;
    return text != nullptr ? static_cast<int>(text->get<Label>()->number()) : -1;
}

int lowestTreasure(const BoardLook& look) {
    // Above any row in use, so a board without treasure reads as 99. An effect that asks for a
    // lower treasure therefore fails if the treasure has vanished instead of moving down.
    int lowest = 99;
    for (const CellLook& cell : look.cells) {
        if (ofKind(PieceKind::Treasure)(cell)) lowest = std::min(lowest, cell.at.y);
    }
    return lowest;
}

using Effect = std::function<bool(const BoardLook& before, const BoardLook& after)>;

// Uses the earlier look just to find the piece, then asks the piece for its present state. The
// effect must therefore run while the board is still as the step left it.
Effect matches(Cell cell) {
    return [cell](const BoardLook& before, const BoardLook&) { return isGone(before.at(cell).piece); };
}

// Compares totals, so making one piece while losing another that fits does not pass.
Effect makesMore(const std::function<bool(const CellLook&)>& fits) {
    return [fits](const BoardLook& before, const BoardLook& after) { return after.count(fits) > before.count(fits); };
}

Effect leavesFewer(const std::function<bool(const CellLook&)>& fits) {
    return [fits](const BoardLook& before, const BoardLook& after) { return after.count(fits) < before.count(fits); };
}

// Adds up the whole board: one layer taken off one cell is enough, but not if another cell gains
// one meanwhile.
Effect weakens(PanelKind kind) {
    return [kind](const BoardLook& before, const BoardLook& after) {
        return after.strength(kind) < before.strength(kind);
    };
}

// Passes for a change in either direction, a layer added or removed as well as another kind of
// panel.
Effect changes(Cell cell) {
    return [cell](const BoardLook& before, const BoardLook& after) {
        const CellLook& was = before.at(cell);
        const CellLook& is = after.at(cell);
        return was.panel != is.panel || was.durability != is.durability;
    };
}

Effect both(Effect first, Effect second) {
    return [first, second](const BoardLook& before, const BoardLook& after) {
        return first(before, after) && second(before, after);
    };
}

/// What each guided swap must do for its words to be true, after the falls of the steps before it.
const std::map<std::pair<int, int>, Effect>& guidedEffects() {
    // Keys are level and step, both from 1. Steps without a swap need no entry, but a guided swap
    // that has none fails in expectEveryGuidedSwapWorks, so a new lesson needs its line here.
    static const std::map<std::pair<int, int>, Effect> effects{
        {{1, 1}, matches({3, 3})},
        {{1, 2},
         both(matches({5, 5}),
              [](const BoardLook& before, const BoardLook&) {
                  // A condition on the board before the swap: the piece waiting in that cell must
                  // be of slot 0, so a fall that brings another colour there fails the step.
                  return before.at({5, 5}).colour == 0;
              })},
        {{2, 1}, makesMore(isLinePiece)},
        {{2, 2}, matches({3, 5})},
        {{3, 1}, makesMore(isLinePiece)},
        {{3, 2}, matches({4, 2})},
        {{4, 1}, makesMore(ofKind(PieceKind::Bomb))},
        {{4, 2}, matches({6, 5})},
        {{7, 1}, makesMore(ofKind(PieceKind::SpecialFive))},
        // Every cake of the colour it is swapped with goes.
        {{7, 2},
         [](const BoardLook& before, const BoardLook&) {
             const int colour = before.at({5, 5}).colour;
             // Reads as a rule with exceptions: a piece passes if it is not a normal one or is of
             // another colour, and otherwise it must be gone. Special pieces of the same colour
             // are not required to go.
             return isGone(before.at({5, 6}).piece) && std::ranges::all_of(before.cells, [&](const CellLook& cell) {
                        return cell.kind != static_cast<int>(PieceKind::Normal) || cell.colour != colour ||
                               isGone(cell.piece);
                    });
         }},
        {{9, 1}, weakens(PanelKind::Locked)},
        {{10, 1}, makesMore(ofKind(PieceKind::Bomb))},
        {{10, 2}, both(matches({5, 3}), matches({6, 3}))},
        {{12, 1}, weakens(PanelKind::RandomMonster)},
        {{12, 2}, leavesFewer(ofPanel(PanelKind::RandomMonster))},
        {{15, 2},
         [](const BoardLook& before, const BoardLook& after) {
             return lowestTreasure(after) < lowestTreasure(before);
         }},
        {{15, 3},
         [](const BoardLook& before, const BoardLook& after) {
             return lowestTreasure(after) < lowestTreasure(before);
         }},
        {{18, 1}, weakens(PanelKind::Shaded)},
        // The ladybug climbs a cell.
        {{23, 2},
         [](const BoardLook& before, const BoardLook& after) {
             const PieceRef& ladybug = before.at({4, 1}).piece;
             // Compares the piece, not its kind, so a different ladybug arriving in the upper cell
             // does not pass.
             return ladybug->is(PieceKind::MoveUpMonster) && after.at({4, 2}).piece == ladybug;
         }},
        {{23, 4},
         both(matches({4, 2}),
              [](const BoardLook& before, const BoardLook&) {
                  // The ladybug must still be in the cell it climbed to before this swap matches
                  // it.
                  return before.at({4, 2}).kind == static_cast<int>(PieceKind::MoveUpMonster);
              })},
        {{27, 2}, leavesFewer([](const CellLook& cell) {
             // Counts both kinds together, so one kind turning into the other is not taken for a
             // loss.
             return ofKind(PieceKind::Lollipop)(cell) || ofKind(PieceKind::Lollipop2)(cell);
         })},
        {{34, 1}, makesMore([](const CellLook& cell) { return cell.colour == kKetchupSlot; })},
        // New tomatoes falling in may well make more.
        {{34, 2}, both(both(matches({5, 1}), matches({5, 2})), matches({5, 4}))},
        {{39, 1}, makesMore(ofPanel(PanelKind::Chocolate))},
        {{39, 2}, leavesFewer(ofPanel(PanelKind::Chocolate))},
        {{44, 1}, changes({5, 4})},
        {{44, 2}, changes({5, 4})},
        {{44, 3}, changes({5, 4})},
        {{50, 1}, makesMore(ofPanel(PanelKind::Flower))},
        // The vine of the right-hand pot is cut back, whatever the other two do.
        {{50, 2}, leavesFewer([](const CellLook& cell) { return cell.at.x == 9 && cell.panel == PanelKind::Flower; })},
        {{62, 1},
         [](const BoardLook& before, const BoardLook&) {
             const PieceRef& bomb = before.at({5, 1}).piece;
             // The bomb must survive this step and show one less than its full count, since
             // exactly one move has been made. With a count of 5 it would read 4.
             return bomb->is(PieceKind::CountDownBoom) && countdownOf(bomb) == wc().BoomMoves - 1;
         }},
        {{62, 2}, matches({5, 1})},
        {{237, 2},
         [](const BoardLook& before, const BoardLook& after) { return after.coveredSnow < before.coveredSnow; }},
    };
    return effects;
}

/// Shows every step of the level's tutorial and does what it asks, dragging the second cell of a swap onto the first
/// when `backwards`.
void walkTutorial(PlayedGame& game, int level, const std::function<void(const GuideStep&, int)>& onShown,
                  const std::function<void(int, const BoardLook&)>& onDone, bool backwards = false) {
    const auto steps = GuideTypeData::steps(level - 1);
    for (int step = 1; step <= std::ssize(steps); ++step) {
        awaitStep(game, level, step);
        onShown(steps[step - 1], step);
        // Recorded after onShown, which may let time pass, and right before the swap.
        const BoardLook before;
        if (const auto& swap = steps[step - 1].swap) {
            const Cell a{swap->a.x, swap->a.y};
            const Cell b{swap->b.x, swap->b.y};
            backwards ? dragPiece(game, b, a) : dragPiece(game, a, b);
        } else {
            game.tap("ShowNextGuide");
        }
        const bool last = step == std::ssize(steps);
        // Past the last step there is no next text, and steps[step] would be out of range.
        const std::string_view next = last ? "" : steps[step].text;
        // A lucky cascade may win the level before the last step.
        game.waitFor("the next step", [&] {
            // Between steps, the next words must be up on a ready board. After the last there are
            // none to wait for, so the guide switching itself off is the sign.
            return hasLevelEnded() || (isBoardReady() && (last ? !Guidedata::guide_state : game.showsText(next)));
        });
        // Called before the check for an ended level, so the swap that won it is still examined.
        onDone(step, before);
        if (hasLevelEnded()) return;
    }
}

/// Plays the level's tutorial on that seed and checks each guided swap.
void expectEveryGuidedSwapWorks(int level, std::uint64_t seed, bool backwards = false) {
    SCOPED_TRACE(fmt::format("level {} on seed {}{}", level, seed, backwards ? ", swapped backwards" : ""));
    PlayedGame game{{.seed = seed}};
    openLevelScene(game, level);
    const auto noLook = [](const GuideStep&, int) {};
    walkTutorial(
        game, level, noLook,
        [&](int step, const BoardLook& before) {
            const GuideStep& shown = GuideTypeData::steps(level - 1)[step - 1];
            // A step that only shows words changes nothing on the board that could be checked.
            if (!shown.swap) return;
            // Taken once the next step is up or the level has ended, so it includes the cascades
            // that the swap set off.
            const BoardLook after;
            // A swap that was refused or slid back leaves the count as it was and fails here, even
            // if a later cascade produced the wanted effect.
            EXPECT_EQ(after.moves, before.moves + 1) << "step " << step;
            const auto effect = guidedEffects().find({level, step});
            // Leaves the callback on a miss, which keeps the line below from dereferencing end().
            ASSERT_NE(effect, guidedEffects().end()) << shown.text;
            EXPECT_TRUE(effect->second(before, after)) << shown.text;
        },
        backwards);
}

TEST(Tutorial, EveryGuidedSwapDoesWhatItsWordsSayDraggedEitherWay) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        for (int level = 1; level <= kLevelCount; ++level) {
            // Odd seeds drag the first cell onto the second and even seeds the reverse, so each
            // direction gets four seeds.
            if (!GuideTypeData::steps(level - 1).empty()) expectEveryGuidedSwapWorks(level, seed, seed % 2 == 0);
        }
    }
}

// Seeds on which new pieces once fell into a cascade that spent or moved the next lesson's pieces, fired its line
// piece, collected its ketchup, or hit its cake first.
TEST(Tutorial, NoCascadeOfNewPiecesSpoilsTheNextLesson) {
    const std::map<int, std::vector<std::uint64_t>> spoiled{
        {2, {4100362, 4100378}},  {3, {4100056, 4200221}},
        {10, {59, 85}},           {12, {4101440, 4101487}},
        {23, {4100455, 4100951}}, {34, {4101646, 4103304}},
        {39, {4102587, 4102946}}, {44, {525, 628, 820, 827, 5125, 6255, 7546, 7584}},
    };
    for (const auto& [level, seeds] : spoiled) {
        for (const std::uint64_t seed : seeds) expectEveryGuidedSwapWorks(level, seed);
    }
}

// Pieces may fall for longer than the pause between two steps. Shown at rest, a step's swap does the same whenever
// it is made.
TEST(Tutorial, AStepIsShownOnABoardAtRest) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const auto steps = GuideTypeData::steps(level - 1);
        if (steps.empty()) continue;
        PlayedGame game;
        openLevelScene(game, level);
        // Stops before the last step, because it is the arrival of the following step that is
        // checked.
        for (int step = 1; step < std::ssize(steps) && !hasLevelEnded(); ++step) {
            SCOPED_TRACE(fmt::format("level {}, step {}", level, step + 1));
            awaitStep(game, level, step);
            const auto& swap = steps[step - 1].swap;
            swap ? dragPiece(game, {swap->a.x, swap->a.y}, {swap->b.x, swap->b.y}) : game.tap("ShowNextGuide");
            // Waits for the words alone, unlike walkTutorial. Waiting for a ready board too would
            // let the pieces come to rest first, and the check below could no longer tell when the
            // step was shown.
            game.waitFor("the next step", [&] { return hasLevelEnded() || game.showsText(steps[step].text); });
            EXPECT_TRUE(hasLevelEnded() || gm().isAtRest());
        }
    }
}

/// The next draw of the play's chances, left untaken.
int nextDraw() {
    Random ahead = playRandom();
    // The range is wide so that two seeds are unlikely to agree by chance, which the EXPECT_NE
    // checks below depend on.
    return ahead.range(0, 1 << 30);
}

// Runs the same lesson on two seeds. The next draw must agree while the lesson is on, whatever the
// seed, and must differ again once it is left half way or played to its end.
TEST(Tutorial, ALessonDrawsItsOwnChancesAndGivesThePlayersBack) {
    std::vector<int> during, afterwards, leftHalfWay;
    for (const std::uint64_t seed : {3, 4}) {
        PlayedGame game{{.seed = seed}};
        openLevelScene(game, 3);
        awaitStep(game, 3, 1);
        during.push_back(nextDraw());
        // Leaves through the exit buttons in mid-lesson, the path on which the player's own
        // chances must come back without the last step being reached.
        game.script("back\ntap ExitButton\ntap ExitGame\nwait 0.5");
        leftHalfWay.push_back(nextDraw());

        openLevelScene(game, 3);
        walkTutorial(
            game, 3, [](const GuideStep&, int) {}, [](int, const BoardLook&) {});
        afterwards.push_back(nextDraw());
    }
    EXPECT_EQ(during[0], during[1]);
    EXPECT_NE(leftHalfWay[0], leftHalfWay[1]);
    EXPECT_NE(afterwards[0], afterwards[1]);
}

Rect onScreen(const Node& node, Vec2 size, Vec2 centre = Vec2{0}) {
    const Transform screen = Placement::from(node).screen;
    // The scale may be negative on a mirrored node. Its absolute value keeps the size positive, so
    // that the overlap checks work.
    return Rect::around(Vec2{screen.apply(Vec3{centre, 0})}, size * glm::abs(Vec2{screen.scale}));
}

/// A little inside the cell, so that a box may touch its edge.
Rect onScreen(GuideCell cell) {
    const auto centreOf = [](Cell at) { return Camera::main()->worldToScreen(gm().iBoard(at).position); };
    // The distance on screen between two neighbouring cells is the width of one. With a pitch of
    // 50 the box is 40 wide and leaves 5 free on each side.
    const float pitch = glm::distance(centreOf({1, 1}), centreOf({2, 1}));
    return Rect::around(centreOf({cell.x, cell.y}), Vec2{pitch * 0.8F});
}

const TextDraw& drawnText(std::string_view words) {
    // Static, so that the returned reference outlives the call. The next call repaints the list,
    // so use one result before asking for another.
    static DrawList picture;
    picture = Painter::paintWorld();
    for (const DrawItem& item : picture) {
        const auto* text = std::get_if<TextDraw>(&item.shape);
        // The whole text must be equal; a part of it does not count.
        if (text != nullptr && text->text == words) return *text;
    }
    // A reference cannot stand for "not found", so a missing text ends the test with an exception.
    throw std::runtime_error(fmt::format("\"{}\" is not drawn", words));
}

TEST(Tutorial, EveryStepsWordsFitTheirBoxAndLeaveItsCellsAndHandInView) {
    for (int level = 1; level <= kLevelCount; ++level) {
        if (GuideTypeData::steps(level - 1).empty()) continue;
        PlayedGame game;
        openLevelScene(game, level);
        const auto look = [&](const GuideStep& step, int number) {
            SCOPED_TRACE(fmt::format("level {}, step {}", level, number));
            game.wait(0.5F);
            const GuideManager& guide = PlayedGame::the<GuideManager>();
            const auto boxes = {guide.obj_showlabelSprite, guide.obj_showlabelSprite_10_3,
                                guide.obj_showlabelSprite_15_1};
            const auto box = std::ranges::find_if(boxes, [](const auto& each) { return each.box->active(); });
            ASSERT_NE(box, boxes.end());
            const Rect boxArea = onScreen(*box->box, box->box->get<Image>()->shownSize());

            const TextDraw& text = drawnText(step.text);
            // Where the words may wrap to.
            const Rect words = Rect::around(text.at, text.style.box * glm::abs(text.scale));
            // Clipping leaves a rectangle unchanged only if it lies wholly inside the other, so
            // equality means that nothing sticks out.
            EXPECT_EQ(words.clippedTo(boxArea), words) << "the words run out of their box";
            // Read in passing, during play: two points above the smallest text that the game allows.
            static const Snapshot measure;
            EXPECT_GE(measure.textSize(text), 16.F) << "the words shrink too far";

            Node* next = game.shown("ShowNextGuide");
            const Collider* button = next ? next->getInChildren<Collider>() : nullptr;
            // The button is there exactly when the step has no swap, as it is then the way to go
            // on.
            EXPECT_EQ(button != nullptr, !step.swap);
            // Off the screen when there is none.
            const Rect nextArea =
                button ? onScreen(button->node(), button->size, button->centre) : Rect{Vec2{-9}, Vec2{-9}};
            EXPECT_FALSE(nextArea.overlaps(words)) << "the next button covers the words";
            // The listed cells, and those that a rule lights.
            std::size_t litCells = 0;
            for (const Board* lit : gm().board) {
                const Node* tile = lit->panel.defaultPanel.get();
                // A lit cell is known by the sorting order of its tile, which also finds cells
                // that no list names. Cells without a tile are passed over.
                if (!tile || tile->sortingOrder != GuideManager::kLiftedOrder) continue;
                ++litCells;
                const GuideCell cell{lit->arrayRef.x, lit->arrayRef.y};
                EXPECT_FALSE(boxArea.overlaps(onScreen(cell))) << "the box hides " << cell.x << "," << cell.y;
                EXPECT_FALSE(nextArea.overlaps(onScreen(cell))) << "the button hides " << cell.x << "," << cell.y;
            }
            // At least, not equal, because a rule may light more cells than the step lists.
            EXPECT_GE(litCells, step.lifted.size());

            EXPECT_EQ(guide.obj_thumb->active(), step.swap.has_value());
            if (!step.swap) return;
            // The hand's node is its fingertip, which travels from the first cell to the second.
            const Vec2 from = gm().iBoard({step.swap->a.x, step.swap->a.y}).position;
            const Vec2 to = gm().iBoard({step.swap->b.x, step.swap->b.y}).position;
            const Vec2 tip = guide.obj_thumb->position();
            // How far along the path the fingertip is, from 0 to 1. From (0,0) to (2,0), a tip at
            // (1,1) gives 2/4 = 0.5; the nearest path point is (1,0), at distance 1, so it fails.
            // The clamp also catches a tip beyond either end: (3,0) gives 1.5, is held to 1, and
            // lies 1 away from the end.
            const float along = glm::dot(tip - from, to - from) / glm::dot(to - from, to - from);
            EXPECT_NEAR(glm::distance(tip, glm::mix(from, to, std::clamp(along, 0.F, 1.F))), 0, 1e-3F);
        };
        walkTutorial(game, level, look, [](int, const BoardLook&) {});
    }
}

TEST(Tutorial, EachIsPlayedToItsEndAndNotShownAgain) {
    for (int level = 1; level <= kLevelCount; ++level) {
        if (GuideTypeData::steps(level - 1).empty()) continue;
        SCOPED_TRACE(level);
        PlayedGame game;
        openLevelScene(game, level);
        playLevel(game);
        // The saved level counts from 0, so level 1 is stored as 0 and the default of -1 cannot be
        // mistaken for it.
        EXPECT_EQ(Prefs::getInt("GuideDatas_guide_level", -1), level - 1);

        // Opened again within the same game, so the saved progress is what keeps the lesson away.
        openLevelScene(game, level);
        game.wait(3);
        EXPECT_FALSE(Guidedata::guide_state);
        EXPECT_FALSE(game.shown("obj_bg"));
    }
}

TEST(Tutorial, AcceptsOnlyTheGuidedSwapAndShowsNoHint) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    // Idle long enough that a hint would have had time to appear.
    game.wait(8);
    EXPECT_TRUE(gm().suggestObj.empty());

    // A swap that the step does not ask for. It must be ignored and cost no move.
    dragPiece(game, {5, 5}, {6, 5});
    game.wait(1);
    EXPECT_EQ(gm().moves, 0);
    dragPiece(game, {3, 2}, {3, 3});
    game.wait(0.5F);
    EXPECT_EQ(gm().moves, 1);
    EXPECT_FALSE(game.shown("obj_bg"));
    // Still -1 because one step of several is done; the lesson is recorded at its end.
    EXPECT_EQ(Guidedata::guide_and_level, -1) << "saved before its last step";
}

TEST(Tutorial, TheShuffleWorksDuringAStepAndBringsNoHint) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    // The wait covers both the shuffle and the idle time after it in which a hint might come.
    game.script("tap property_ref\nwait 9");
    // The player's shuffle has been used up, which shows that the tap went through during the
    // step.
    EXPECT_EQ(PropertyData::property_num_ref, 0);
    EXPECT_TRUE(gm().suggestObj.empty());
}

TEST(Tutorial, AGuidedSwapThatGoesBackAfterAShuffleLeavesTheStepAndItsNextButton) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    game.script("tap property_ref\nwait 2");
    dragPiece(game, {3, 2}, {3, 3});
    game.wait(1.5F);
    // Checks the premise: if the shuffled board still made a line here, the move would count and
    // the rest of the test would prove nothing.
    ASSERT_EQ(gm().moves, 0) << "the shuffle left the guided line in place";
    EXPECT_TRUE(game.shown("obj_bg"));
    EXPECT_FALSE(game.showsText("Good job!"));
    game.tap("ShowNextGuide");
    game.wait(1.5F);
    // Counted from 0, so 1 means the second step: the next button moved the lesson on although no
    // swap succeeded.
    EXPECT_EQ(Guidedata::current_guide_level, 1);
}

TEST(Tutorial, OnScreenWhenTheLevelLeavesPlayItIsNotSaved) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    // Ends the level directly, with the first step still on screen.
    wc().gameOver();
    game.wait(3);
    EXPECT_FALSE(Guidedata::guide_state);
    EXPECT_FALSE(game.shown("obj_bg"));
    EXPECT_EQ(Guidedata::guide_and_level, -1);
}

TEST(Tutorial, LeftHalfWayItIsNeitherSavedNorStillRunningOnTheMap) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    game.script("back\ntap ExitButton\ntap ExitGame\nwait 0.5");
    EXPECT_FALSE(Guidedata::guide_state);
    EXPECT_EQ(Guidedata::guide_and_level, -1);
}

TEST(Tutorial, ALiftedCellShowsWhicheverPieceIsInItNow) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    // Empties one cell of the column so that other pieces fall into place while the step is
    // showing.
    gm().destroyInTime({3, 1}, 0, 0);
    game.wait(2);
    for (const Board* cell : gm().board) {
        if (!cell->isFilled()) continue;
        const bool lifted = std::ranges::count(currentStep().lifted, GuideCell{cell->arrayRef.x, cell->arrayRef.y}) > 0;
        // Checked both ways: a piece now in a listed cell must be raised, and one in any other
        // cell must be back at 0, even if it was raised before it fell.
        EXPECT_EQ(cell->piece()->thisPiece->sortingOrder, lifted ? GuideManager::kLiftedOrder : 0);
    }
}

bool isFrameDim() {
    // Cells that have a default panel pass unchecked. On the rest, a back or front sprite must be
    // absent or at order 0.
    return std::ranges::all_of(gm().board, [](const Board* cell) {
        const auto dim = [](const Node* sprite) { return sprite == nullptr || sprite->sortingOrder == 0; };
        return cell->panel.defaultPanel || (dim(cell->panel.backPanel()) && dim(cell->panel.frontPanel()));
    });
}

TEST(Tutorial, TheStepsThatLiftByARuleLeaveTheFrameDim) {
    PlayedGame game;
    openLevelScene(game, 7);
    awaitStep(game, 7, 1);
    // Makes the first step's swap, because the second step is the one that lifts cells by a rule.
    dragPiece(game, {5, 6}, {5, 7});
    awaitStep(game, 7, 2);
    const Board& reference = gm().iBoard({5, 5});
    for (const Board* cell : gm().board) {
        // The same definition and the same slot as the piece at 5,5, which the guided swap uses.
        // Only these are checked for being raised; the frame is checked separately.
        const bool alike =
            cell->isFilled() && cell->pd() == reference.pd() && cell->piece()->slotNum == reference.piece()->slotNum;
        if (alike) {
            EXPECT_EQ(cell->piece()->thisPiece->sortingOrder, GuideManager::kLiftedOrder);
        }
    }
    EXPECT_TRUE(isFrameDim()) << "level 7";

    openLevelScene(game, 27);
    awaitStep(game, 27, 1);
    EXPECT_EQ(gm().iBoard({4, 4}).piece()->thisPiece->sortingOrder, GuideManager::kLiftedOrder);
    EXPECT_TRUE(isFrameDim()) << "level 27";
}

TEST(Tutorial, OffersTheNextButtonWhenTheGuidedSwapCannotBeMade) {
    PlayedGame game;
    openLevelScene(game, 1);
    awaitStep(game, 1, 1);
    EXPECT_FALSE(game.shown("ShowNextGuide"));
    // Locks one of the two cells after the step is shown, so that the swap it asks for has become
    // impossible.
    gm().iBoard({3, 3}).panel.addType(&gm().panelKind(PanelKind::Locked), 1);
    // The locked pair cannot be swapped, so offering it completes nothing.
    gm().draggedFromHere({3, 2}, {3, 3});
    game.wait(1);
    EXPECT_EQ(gm().moves, 0);
    EXPECT_FALSE(Guidedata::guide_state_wait);
    EXPECT_TRUE(game.showsText(GuideTypeData::step(0, 0)->text));
    // The button, absent when the step appeared, is now the way past it. The following step must
    // then work as usual, with its hand showing.
    game.tap("ShowNextGuide");
    awaitStep(game, 1, 2);
    EXPECT_TRUE(game.shown("obj_thumb"));
}

}  // namespace
}  // namespace crumb
