// The elements of "LevelTarget", listed once for the reader and the writer so that the two cannot drift apart.
#pragma once

namespace crumb {

/// Visits the elements of a `LevelTarget` in file order. `Element` is the reader or the writer:
/// - `element(name, field)` transfers a field;
/// - `element.group(name, flag)` transfers a switch and tells whether it is on;
/// - `element.has(name)` tells whether an element that older files lack is to be transferred.
template <class Element, class Target>
void visitLevelTarget(const Element& element, Target& t) {
    // The calls fix the order in which the writer puts out elements; the reader finds them by
    // name. The strings are the file format and are matched exactly, odd capitals included, so
    // respelling one makes existing files unreadable. The reader refuses a file that lacks an
    // element requested here, so a new one that older files do not have must stand behind `has`.
    element("startGameImmediately", t.startGameImmediately);
    element("isMultiCollectGame", t.isMultiCollectGame);
    // Pattern of all the groups: the switch itself is transferred in any case, its fields only
    // when it is on. Reading with it off leaves the fields at their initial values, and writing
    // with it off drops whatever they held.
    if (element.group("isTimerGame", t.isTimerGame)) element("TimeGiven", t.TimeGiven);
    // The call to `group` must stay on the left of `||`, or the writer would skip the switch. The
    // writer puts out `allowedMoves` even when the switch is off; the reader then ignores it, so a
    // file with "False" and 30 moves does not load the 30.
    if (element.group("isMaxMovesGame", t.isMaxMovesGame) || Element::kWrites) element("allowedMoves", t.allowedMoves);
    if (element.group("isScoreGame", t.isScoreGame)) {
        element("scoreRequiredWin", t.scoreRequiredWin);
        element("scoreEndsGame", t.scoreEndsGame);
        // The milestones belong to the score group, so a level without a score goal does not keep
        // them in its file.
        element("scoreToReach", t.scoreToReach);
        element("scoreMilestone2", t.scoreMilestone2);
        element("scoreMilestone3", t.scoreMilestone3);
    }
    if (element.group("isClearShadedGame", t.isClearShadedGame)) {
        element("shadesRequiredWin", t.shadesRequiredWin);
        element("shadesRequiredNeed", t.shadesRequiredNeed);
        element("shadesEndsGame", t.shadesEndsGame);
    }
    if (element.group("isGetTypesGame", t.isGetTypesGame)) {
        element("typesRequiredWin", t.typesRequiredWin);
        element("typeEndsGame", t.typeEndsGame);
        element("numToGet", t.numToGet);
    }
    if (element.group("isAttackBearGame", t.isAttackBearGame)) {
        element("isHaveAttackCount", t.isHaveAttackCount);
        element("AttackCount", t.AttackCount);
    }
    if (element.group("isTreasureGame", t.isTreasureGame)) {
        element("treasureRequiredWin", t.treasureRequiredWin);
        element("treasureEndsGame", t.treasureEndsGame);
        element("spawnTreasuerType", t.spawnTreasuerType);
        element("numOfTreasures", t.numOfTreasures);
        element("maxOnScreen", t.maxOnScreen);
        element("chanceToSpawn", t.chanceToSpawn);
        element("treasureGoal", t.treasureGoal);
    }
    if (element.group("isChristmasTreeGame", t.isChristmasTreeGame)) {
        element("christmasTreeRequiredWin", t.christmasTreeRequiredWin);
        element("christmasTreeRequiredNeed", t.christmasTreeRequiredNeed);
        element("christmasTreeEndsGame", t.christmasTreeEndsGame);
    }
    if (element.group("isUpMonsterGame", t.isUpMonsterGame)) {
        element("upMonsterRequiredWin", t.upMonsterRequiredWin);
        element("upMonsterEndsGame", t.upMonsterEndsGame);
        element("numOfupMonster", t.numOfupMonster);
        element("upMonsterMaxOnScreen", t.upMonsterMaxOnScreen);
        element("upMonsterChanceToSpawn", t.upMonsterChanceToSpawn);
        element("upMonsterGoal", t.upMonsterGoal);
        element("upMonsterCollected", t.upMonsterCollected);
    }
    if (element.group("isHaveCountDownBoom", t.isHaveCountDownBoom)) {
        element("countDownBoomSpawn", t.countDownBoomSpawn);
        element("BoomMoves", t.BoomMoves);
    }
    if (element.group("isBossGame", t.isBossGame)) {
        element("isBossRequiredWin", t.isBossRequiredWin);
        element("bossEndGame", t.bossEndGame);
        element("totalbloodcount", t.totalbloodcount);
    }
    if (element.group("isColorJellyGame", t.isColorJellyGame)) {
        element("isColorJellyRequiredWin", t.isColorJellyRequiredWin);
        element("isColorJellyEnd", t.isColorJellyEnd);
        element("needColorJelly", t.needColorJelly);
    }
    if (element.group("isJellyGame", t.isJellyGame)) {
        element("isJellyRequiredWin", t.isJellyRequiredWin);
        element("isJellyEnd", t.isJellyEnd);
        element("needJelly", t.needJelly);
    }
    // This flag is a plain field and not a group: both spawn values that follow are transferred
    // whether it is on or off.
    element("isHavePopPiece", t.isHavePopPiece);
    element("PopPieceSpawn", t.PopPieceSpawn);
    element("CoinSpawn", t.CoinSpawn);
    // This group and the four after it hold just two fields, whether the goal is needed to win and
    // how much is needed. They have no switch for ending the game.
    if (element.group("isCollectSpecialHV", t.isCollectSpecialHV)) {
        element("SpecialHVRequiredWin", t.SpecialHVRequiredWin);
        element("SpecialHVNeed", t.SpecialHVNeed);
    }
    if (element.group("isCollectSpecialBoom", t.isCollectSpecialBoom)) {
        element("SpecialBoomRequiredWin", t.SpecialBoomRequiredWin);
        element("SpecialBoomNeed", t.SpecialBoomNeed);
    }
    if (element.group("isCollectSpecialRainbow", t.isCollectSpecialRainbow)) {
        element("SpecialRainbowRequiredWin", t.SpecialRainbowRequiredWin);
        element("SpecialRainbowNeed", t.SpecialRainbowNeed);
    }
    if (element.group("isRandomMonsterGame", t.isRandomMonsterGame)) {
        element("randomMonsterRequiredWin", t.randomMonsterRequiredWin);
        element("randomMonsterNeed", t.randomMonsterNeed);
    }
    if (element.group("isLollipopGame", t.isLollipopGame)) {
        element("LollipopRequiredWin", t.LollipopRequiredWin);
        element("lollipopNeed", t.lollipopNeed);
    }
    // Unlike the silver coin, snow monster and octopus parts below, these two are required of
    // every file.
    element("CanDropCoin", t.CanDropCoin);
    element("CanPopLeftSteps", t.CanPopLeftSteps);
    // One element vouches for the whole part. Without it the reader leaves all the silver coin
    // fields at their initial values; with it, `isCollectSilverCoin` must be there too.
    if (element.has("isSilverCoinGame")) {
        element("isSilverCoinGame", t.isSilverCoinGame);
        // Depends on its own switch alone, so the collecting fields are transferred even when
        // `isSilverCoinGame` is off.
        if (element.group("isCollectSilverCoin", t.isCollectSilverCoin)) {
            element("SilverCoinRequiredWin", t.SilverCoinRequiredWin);
            element("silverCoinNeed", t.silverCoinNeed);
            element("CanDropSilverCoin", t.CanDropSilverCoin);
            element("SilverCoinSpawn", t.SilverCoinSpawn);
        }
    }
    if (element.has("isSnowMonsterGame")) element("isSnowMonsterGame", t.isSnowMonsterGame);
    if (element.has("isOctopusGame")) {
        // The element and the field differ in name here. The string must stay as it is for files
        // to load, while the field can be renamed freely.
        element("isOctopusGame", t.isOctopusPanelGame);
        // Chocolate has no `has` test of its own: it is looked for only when "isOctopusGame" is
        // present, and is then required.
        if (element.group("isCollectChocolate", t.isCollectChocolate)) {
            element("ChocolateRequiredWin", t.ChocolateRequiredWin);
            element("chocolateNeed", t.chocolateNeed);
        }
    }
}

}  // namespace crumb
