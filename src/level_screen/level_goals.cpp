/*
 * Turns the flags of a level's rules into one flat list of goal slots. One helper adds a goal that
 * has a single count, the other adds a slot for each variant whose count is above zero. The order
 * of the calls below is the order of the slots.
 */
#include "level_screen/level_goals.h"

#include "level_rules/winning_conditions.h"

namespace crumb {

std::vector<GoalSlot> goalsOf(const WinningConditions& rules) {
    std::vector<GoalSlot> goals;
    const auto single = [&](bool wanted, GoalKind kind, int variant = -1) {
        if (wanted) goals.push_back({kind, variant, rules.remaining({kind, variant})});
    };
    const auto byVariant = [&](bool wanted, GoalKind kind, const std::vector<int>& counts) {
        // `wanted` is part of the loop's condition, so a goal that is off adds nothing. Counts of
        // {0, 4, 2} give slots for variants 1 and 2, with 4 and 2 to do.
        for (int variant = 0; wanted && variant < std::ssize(counts); ++variant) {
            if (counts[variant] > 0) goals.push_back({kind, variant, counts[variant]});
        }
    };
    byVariant(rules.isGetTypesGame, GoalKind::Colour, rules.numToGet);
    single(rules.isRandomMonsterGame, GoalKind::RandomMonster);
    byVariant(rules.isTreasureGame, GoalKind::Treasure, rules.spawnTreasuerType);
    single(rules.isClearShadedGame, GoalKind::Shade);
    single(rules.isBossGame, GoalKind::Boss, 1);
    byVariant(rules.isUpMonsterGame, GoalKind::UpMonster, rules.upMonsterCollected);
    single(rules.isLollipopGame, GoalKind::Lollipop);
    single(rules.isChristmasTreeGame, GoalKind::ChristmasTree);
    single(rules.isColorJellyGame, GoalKind::ColorJelly);
    single(rules.isCollectSpecialHV, GoalKind::SpecialHV);
    single(rules.isCollectSpecialBoom, GoalKind::SpecialBoom);
    single(rules.isCollectSpecialRainbow, GoalKind::SpecialRainbow);
    single(rules.isCollectSilverCoin, GoalKind::SilverCoin);
    single(rules.isCollectChocolate, GoalKind::Chocolate);
    return goals;
}

}  // namespace crumb
