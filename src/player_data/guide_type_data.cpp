/*
 * Keeps the tutorial scripts in one constant table, keyed by the level number that the player
 * sees, and looks steps up in it by zero-based level index. Both the single-step lookup and the
 * question whether a level has a guide go through the same search, so the shift from index to
 * number happens in one place. The table is built on the first lookup and never changes
 * afterwards. Callers get views and pointers into it instead of copies, and these hold for as long
 * as the table does.
 */
#include "player_data/guide_type_data.h"

#include <map>

namespace crumb {
namespace {

// Fills the swap slot of a table row, leaving that step's optional empty. A row reads swap, lifted
// cells, text. Where there is a swap, its two cells are neighbours and both also stand among the
// lifted cells; keep to this when adding rows, or the hand would point at a dimmed cell. In level
// 1 the first drag goes from (3, 3) to (3, 2), one row down, and fills the gap between (2, 2) and
// (4, 2). A row with this constant may lift cells or none, as the last step of level 10 does.
constexpr std::nullopt_t kNextButton = std::nullopt;

/// By level number.
const std::map<int, std::vector<GuideStep>>& tutorials() {
    // clang-format off
    static const std::map<int, std::vector<GuideStep>> table{
        {1, {
            {GuideSwap{{3, 3}, {3, 2}}, {{2, 2}, {3, 2}, {4, 2}, {3, 3}},
             "Drag the cupcake down to make a match of 3."},
            {GuideSwap{{5, 5}, {6, 5}}, {{6, 4}, {6, 5}, {6, 6}, {5, 5}},
             "Good job! Keep matching 3 cupcakes to collect them!"},
        }},
        {2, {
            {GuideSwap{{3, 5}, {3, 6}}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {3, 6}},
             "Now Let us try matching 4 of the same donuts in one row and see what happens!"},
            {GuideSwap{{2, 5}, {3, 5}}, {{2, 5}, {2, 6}, {2, 7}, {3, 5}},
             "Greate! Now trigger it by matching with the same donut again."},
        }},
        {3, {
            {GuideSwap{{3, 3}, {4, 3}}, {{4, 2}, {4, 3}, {4, 4}, {4, 5}, {3, 3}},
             "Try to match 4 of the same cakes in one column and see what happens!"},
            {GuideSwap{{4, 2}, {5, 2}}, {{4, 2}, {5, 2}, {6, 2}, {7, 2}},
             "Perfect! Now match it with the same cake again and watch what it does."},
        }},
        {4, {
            {GuideSwap{{5, 5}, {6, 5}}, {{5, 5}, {6, 5}, {7, 5}, {8, 5}, {6, 6}, {6, 7}},
             "Now try to make an L shaped match!"},
            {GuideSwap{{6, 5}, {6, 4}}, {{6, 2}, {6, 3}, {6, 4}, {6, 5}},
             "Looks amazing? Let us trigger it in a match for more happiness!"},
        }},
        {7, {
            {GuideSwap{{5, 6}, {5, 7}}, {{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {5, 7}},
             "Match 5 donut to make a very special cake!"},
            {GuideSwap{{5, 5}, {5, 6}}, {{5, 6}, {5, 5}},
             "Swap the heartcake with any cake to gather all of that cake!"},
        }},
        {9, {
            {GuideSwap{{7, 3}, {7, 4}}, {{5, 3}, {6, 3}, {7, 3}, {7, 4}},
             "Make a match to remove the ice on cakes!"},
        }},
        {10, {
            {GuideSwap{{5, 2}, {5, 3}}, {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {6, 3}, {7, 3}},
             "I will show you the ultimate skills! Now make an L-shape match for a special cake."},
            {GuideSwap{{5, 3}, {6, 3}}, {{5, 3}, {6, 3}},
             "Now swap 2 special cakes and see what happens!"},
            {kNextButton, {},
             "And any 2 special cakes can be swapped!"},
        }},
        {12, {
            {GuideSwap{{3, 2}, {4, 2}}, {{3, 2}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
             "Make a match next to the bread guy to hurt it!"},
            {GuideSwap{{3, 4}, {4, 4}}, {{3, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
             "Hurt the penguin again to destroy it!"},
        }},
        {15, {
            {kNextButton, {{1, 9}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}},
             "Drop the biscuit to the bottom for collection!"},
            {GuideSwap{{2, 2}, {3, 2}}, {{2, 2}, {3, 1}, {3, 2}, {3, 3}},
             "For dropping it down,Let us make a match."},
            {GuideSwap{{5, 2}, {5, 3}}, {{3, 2}, {4, 2}, {5, 2}, {5, 3}},
             "Then make another match..."},
        }},
        {18, {
            {GuideSwap{{4, 2}, {4, 3}}, {{3, 2}, {4, 2}, {5, 2}, {4, 3}},
             "Some ice are covered by cakes. Make matching on them for collection!"},
        }},
        {23, {
            {kNextButton, {{4, 1}},
             "Notice the ladybug! It will climb up one grid after you every match."},
            {GuideSwap{{7, 4}, {7, 5}}, {{4, 1}, {4, 2}, {5, 4}, {6, 4}, {7, 4}, {7, 5}},
             "Now make a match and see what the ladybug acts."},
            {kNextButton, {{4, 1}, {4, 2}},
             "You see? It climbs up after the match! DO NOT let it reach the top of the board,or game over!"},
            {GuideSwap{{4, 3}, {5, 3}}, {{4, 2}, {4, 3}, {4, 4}, {5, 3}},
             "Let us use a match to destroy the ladybug!"},
        }},
        {27, {
            {kNextButton, {},
             "Ahh. Lollipop!! Make a match next to a Popsicle to collect it!"},
            {GuideSwap{{5, 5}, {5, 6}}, {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}},
             "Try to make a match next the Lollipop!"},
        }},
        {34, {
            {GuideSwap{{5, 3}, {5, 4}}, {{4, 4}, {5, 4}, {6, 4}, {5, 3}},
             "We use 3 tomato to make a bottle of ketchup!"},
            {GuideSwap{{5, 3}, {5, 4}}, {{5, 1}, {5, 2}, {5, 3}, {5, 4}},
             "Good Job! Now let us collect these ketchup!"},
        }},
        {39, {
            {GuideSwap{{4, 5}, {5, 5}}, {{4, 4}, {4, 5}, {4, 6}, {5, 5}, {5, 1}, {5, 2}},
             "The block will spread itself after every match."},
            {GuideSwap{{5, 3}, {5, 4}}, {{4, 3}, {5, 3}, {6, 3}, {5, 1}, {5, 2}, {5, 4}},
             "Make a match next to the block to destroy it!"},
        }},
        {44, {
            {GuideSwap{{5, 5}, {5, 6}}, {{4, 5}, {5, 5}, {6, 5}, {5, 4}, {5, 6}},
             "Make a match next to the cake to help it growing!"},
            {GuideSwap{{3, 6}, {4, 6}}, {{3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 4}},
             "Perfect! Let us do it again to make it blinking!"},
            {GuideSwap{{7, 4}, {7, 5}}, {{5, 4}, {6, 4}, {7, 4}, {8, 4}, {7, 5}},
             "Make the third matching to collect the ice!"},
        }},
        {50, {
            {GuideSwap{{5, 7}, {5, 8}},
             {{1, 1}, {1, 2}, {5, 1}, {5, 2}, {9, 1}, {9, 2}, {5, 7}, {6, 7}, {7, 7}, {5, 8}},
             "The vines will grow up and wrap animals after every match!"},
            {GuideSwap{{9, 3}, {9, 4}}, {{7, 3}, {8, 3}, {9, 1}, {9, 2}, {9, 3}, {9, 4}},
             "Make a match next to the vine to push it down!"},
        }},
        {62, {
            {GuideSwap{{3, 5}, {3, 6}}, {{3, 5}, {3, 6}, {5, 1}},
             "This is a bomb. The number will become smaller after every match."},
            {GuideSwap{{5, 3}, {5, 4}}, {{5, 3}, {5, 4}, {5, 1}, {5, 2}},
             "Match the bomb within a limited number of steps, otherwise it will explode."},
        }},
        {236, {
            {kNextButton, {},
             "Silver coins will hinder special effects! Eliminate animals around silver coins to eliminate and "
             "obtain silver coins."},
        }},
        {237, {
            {kNextButton, {{3, 2}, {4, 2}, {3, 3}, {4, 3}},
             "Trapped snowman! How can you release them?"},
            {GuideSwap{{4, 5}, {5, 5}}, {{4, 4}, {4, 5}, {4, 6}, {5, 5}},
             "Eliminating around the chocolate, shattering chocolate and special effects can also break chocolate."},
            {kNextButton, {{3, 2}, {4, 2}, {3, 3}, {4, 3}},
             "Break all the chocolate that trap the snowman! You can release the snowman! After the snowman is "
             "saved, it will randomly take 4 large paw prints to help you remove obstacles!"},
        }},
    };
    // clang-format on
    return table;
}

}  // namespace

// The result is a view of the steps in the order in which the table lists them. Levels without a
// script need no entry: index 0 finds level 1, while index 4 looks for level 5, which has no key,
// and comes back empty. A negative index finds nothing either, as the smallest key is 1.
std::span<const GuideStep> GuideTypeData::steps(int levelIndex) {
    // The table's keys are level numbers, one more than the index. Without the addition each
    // tutorial would turn up one level late.
    const auto found = tutorials().find(levelIndex + 1);
    // The empty span is spelled out so that both branches have one type, to which the found vector
    // converts. The span refers to the vector inside the static table, so it outlives this call
    // and must not be treated as the caller's own copy.
    return found == tutorials().end() ? std::span<const GuideStep>{} : found->second;
}

// Takes any step index, so a caller can count upwards and read null as the end of the script.
// Level 10, index 9, has three steps: step 2 is its next-button step and step 3 gives null. A
// level without a script gives null already for step 0.
const GuideStep* GuideTypeData::step(int levelIndex, int stepIndex) {
    const auto all = steps(levelIndex);
    // The range is tested before the subscript because a span does not promise to check it. The
    // signed size lets the int be compared without a conversion to unsigned. The address is that
    // of the table's element, so it stays good after the local span is gone.
    return stepIndex >= 0 && stepIndex < std::ssize(all) ? &all[stepIndex] : nullptr;
}

// Answers with only two of the enum's values, as the table covers guides inside levels and not
// those on the map. It tells whether a script exists, not whether the player has already been
// through it; that progress is kept in Guidedata.
GuideType GuideTypeData::level_have_guide(int levelIndex) {
    return steps(levelIndex).empty() ? GuideType::Guide_null : GuideType::Guide_gameLayer;
}

}  // namespace crumb
