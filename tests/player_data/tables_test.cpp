/*
 * Checks fixed tables and text without starting a game: how coin counts are written, which levels
 * have a tutorial, and whether its swaps can be made.
 */
#include <gmock/gmock.h>

#include <climits>

#include "player_data/coin_text.h"
#include "player_data/game_limits.h"
#include "player_data/guide_type_data.h"

namespace crumb {
namespace {

TEST(CoinText, GroupsDigitsInThrees) {
    const std::pair<int, const char*> cases[]{
        {0, "0"},          {999, "999"},        {-999, "-999"},         {1005, "1,005"},
        {-1005, "-1,005"}, {999999, "999,999"}, {1234567, "1,234,567"}, {INT_MIN, "-2,147,483,648"}};
    // INT_MIN is among the cases because its negation does not fit an int.
    for (const auto& [coins, text] : cases) EXPECT_EQ(setCoinNumberFont(coins), text);
}

TEST(Tutorials, AreFoundByLevelIndexAndStep) {
    std::vector<int> levels;
    // Runs one past both ends, so the indices -1 and kLevelCount must be answered with no
    // tutorial.
    for (int level = 0; level <= kLevelCount + 1; ++level) {
        if (GuideTypeData::level_have_guide(level - 1) == GuideType::Guide_gameLayer) levels.push_back(level);
    }
    EXPECT_THAT(levels, testing::ElementsAre(1, 2, 3, 4, 7, 9, 10, 12, 15, 18, 23, 27, 34, 39, 44, 50, 62, 236, 237));
    // Index 9 is level 10: its step 2 exists but asks for no swap, and step 3 is past its end.
    EXPECT_FALSE(GuideTypeData::step(9, 2)->swap);
    EXPECT_EQ(GuideTypeData::step(9, 3), nullptr);
    EXPECT_EQ(GuideTypeData::step(9, -1), nullptr);
}

TEST(Tutorials, EverySwapIsOfTwoLiftedNeighbours) {
    for (int index = 0; index < kLevelCount; ++index) {
        for (const GuideStep& step : GuideTypeData::steps(index)) {
            if (!step.swap) continue;
            const auto [a, b] = *step.swap;
            // A distance of 1 over both axes together rules out diagonals and a cell paired with
            // itself.
            EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), 1) << step.text;
            EXPECT_THAT(step.lifted, testing::IsSupersetOf({a, b})) << step.text;
        }
    }
}

}  // namespace
}  // namespace crumb
