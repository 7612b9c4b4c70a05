/*
 * Checks reading, writing and refusing level files through LevelMapManager. Two levels feed the
 * tests: an old XML text, altered by replacing one passage, and a level built in memory, altered
 * by one small function per case. Each alteration is expected to end in a LevelFileError, whose
 * message is compared with the start of the expected reason. The accepted cases compare whole
 * structures instead, so a field lost on the way shows up. Tests that touch the disk work inside a
 * temporary folder of their own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "level_rules/level_file_manager.h"
#include "platform/system/files.h"

namespace crumb {
namespace {

/// A 3 x 2 level from before walls, conveyors, silver coins, snow monsters and octopuses.
constexpr std::string_view kOldLevel =
    "\xEF\xBB\xBF"
    R"(<?xml version="1.0" encoding="utf-8"?>
<Level>
  <infor LevelNumber="7" Width="3" Height="2" NumOfActiveType=" 4 " IsRandomtype="TRUE">
    <typeWeight><Element0>2</Element0><Element1>1</Element1></typeWeight>
  </infor>
  <LevelMap>
    <normalPiece>5,5,5,5</normalPiece>
    <pStrength>2,0,0,0,0,0</pStrength>
    <panelArray>5,0,0,0,0,0,-10000</panelArray>
    <pieceArray>0,0,3,0,0,0</pieceArray>
    <colorArray>0,2,0,0,0,0</colorArray>
    <multiPanelArray>0,0,0,3|1 7|2,0,0</multiPanelArray>
    <colorWeightString>False,5 3 2,False,False,False,False</colorWeightString>
  </LevelMap>
  <LevelTarget>
    <isTimerGame>True</isTimerGame><TimeGiven>90.5</TimeGiven>
    <isMaxMovesGame>False</isMaxMovesGame><allowedMoves>12</allowedMoves>
    <isTreasureGame>True</isTreasureGame>
    <treasureRequiredWin>True</treasureRequiredWin><treasureEndsGame>false</treasureEndsGame>
    <spawnTreasuerType><Element0>0</Element0><Element1>3</Element1></spawnTreasuerType>
    <numOfTreasures>3</numOfTreasures><maxOnScreen>1</maxOnScreen><chanceToSpawn>20</chanceToSpawn>
    <treasureGoal><Element0>1,0</Element0><Element1>2.0,0</Element1></treasureGoal>
    <startGameImmediately>False</startGameImmediately><isMultiCollectGame>True</isMultiCollectGame>
    <isScoreGame>False</isScoreGame><isClearShadedGame>False</isClearShadedGame><isGetTypesGame>False</isGetTypesGame>
    <isAttackBearGame>False</isAttackBearGame><isChristmasTreeGame>False</isChristmasTreeGame>
    <isUpMonsterGame>False</isUpMonsterGame><isHaveCountDownBoom>False</isHaveCountDownBoom>
    <isBossGame>False</isBossGame><isColorJellyGame>False</isColorJellyGame><isJellyGame>False</isJellyGame>
    <isHavePopPiece>False</isHavePopPiece><PopPieceSpawn>10</PopPieceSpawn><CoinSpawn>25</CoinSpawn>
    <isCollectSpecialHV>False</isCollectSpecialHV><isCollectSpecialBoom>False</isCollectSpecialBoom>
    <isCollectSpecialRainbow>False</isCollectSpecialRainbow><isRandomMonsterGame>False</isRandomMonsterGame>
    <isLollipopGame>False</isLollipopGame><CanDropCoin>False</CanDropCoin><CanPopLeftSteps>True</CanPopLeftSteps>
  </LevelTarget>
</Level>)";

// Replaces the first occurrence only. The passage must occur in kOldLevel: otherwise find returns
// npos and replace throws std::out_of_range, which ends the test instead of running it on an
// unchanged level.
std::string oldLevelWith(std::string_view from, std::string_view to) {
    std::string xml{kOldLevel};
    return xml.replace(xml.find(from), from.size(), to);
}

// Turns the outcome into text so that a table can compare it. Only LevelFileError is caught, so
// another kind of exception still fails the test. When nothing is thrown, "accepted" comes back,
// which matches none of the expected reasons.
std::string refusal(const std::function<void()>& attempt) {
    try {
        attempt();
    } catch (const LevelFileError& error) {
        return error.what();
    }
    return "accepted";
}

/// A 6 x 4 level that uses every list: a conveyor on top, a snow monster in the lower left corner.
LevelFile fullLevel() {
    // The cell lists run row by row from the top while y counts from the bottom. On this 6 by 4
    // board index 0 is the cell 0,3, index 5 is 5,3 and index 18 is 0,0. The refusal cases further
    // down spoil single entries of this level, so its indices and numbers must stay in step with
    // their messages.
    LevelFile level = LevelFile::blank(6, 4, 5);
    LevelLayout& layout = level.layout;
    // The first row entry is the top row, y 3. A conveyor needs filler at both ends, which is kind
    // 1 here: index 0 gets it from panelArray, index 5 from multiPanelArray.
    layout.conveyRowArray[0] = -1;
    layout.panelArray[0] = 1;
    layout.multiPanelArray[5] = {{1}, {8}};
    // One snow monster covers a block of two by two cells: 0,1 and 1,1 above 0,0 and 1,0.
    for (const int cell : {12, 13, 18, 19}) layout.panelArray[cell] = 16;
    layout.snowPanelSkinArray[12] = 3;
    // The first list holds the kinds, the second the strength of each: kind 3 with strength 2,
    // then kind 7 with strength 1. In the file this becomes "3|2 7|1".
    layout.multiPanelArray[8] = {{3, 7}, {2, 1}};
    layout.colorWeight[9] = {true, {4, 4, 2}};
    layout.EmptyPieceArray[10] = true;
    layout.subPanelTBArray[9] = layout.subPanelLRArray[10] = 1;
    layout.spTBStrength[9] = 2;
    level.info.isRandomtype = true;
    level.info.typeWeight = {1, 2, 3};

    LevelTarget& target = level.target;
    // A group's values are written only while its switch is on, so the values set below need these
    // switches to survive being written and read back.
    target.isUpMonsterGame = target.isGetTypesGame = target.isCollectSilverCoin = target.isCollectChocolate = true;
    target.isSnowMonsterGame = target.isOctopusPanelGame = target.isMaxMovesGame = target.isTimerGame = true;
    target.numOfupMonster = {true, false, true};
    target.upMonsterCollected = {2, 0, 1};
    target.upMonsterGoal = {{5, 3}};
    target.numToGet[1] = 30;
    target.SilverCoinSpawn = 15;
    target.chocolateNeed = 9;
    target.allowedMoves = 22;
    return level;
}

// The old text mixes spellings that must all be read: a byte order mark, spaces around a number,
// TRUE in capitals, and 2.0 as a cell coordinate. Lists that it lacks must come out as
// LevelFile::blank makes them.
TEST(LevelFile, ReadsEveryEncodingOfAnOlderFile) {
    LevelFile expected = LevelFile::blank(3, 2, 4);
    expected.info.isRandomtype = true;
    expected.info.typeWeight = {2, 1};
    expected.normalPiece = {5, 5, 5, 5};
    // The first strength in the file belongs to the top left cell, which is 0,1 on a board two
    // rows high.
    expected.layout.pStrength[expected.info.cellIndex(0, 1)] = 2;
    // The seventh entry lies beyond the six cells and is kept as read.
    expected.layout.panelArray = {5, 0, 0, 0, 0, 0, -10000};
    expected.layout.pieceArray[2] = 3;
    expected.layout.colorArray[1] = 2;
    // The fourth entry, "3|1 7|2", is the first of the lower row. Its pairs are split into a list
    // of kinds and a list of strengths.
    expected.layout.multiPanelArray[expected.info.cellIndex(0, 0)] = {{3, 7}, {1, 2}};
    expected.layout.colorWeight[1] = {true, {5, 3, 2}};

    const LevelFile level = LevelMapManager::fromXml(kOldLevel);
    EXPECT_EQ(level.info, expected.info);
    EXPECT_EQ(level.normalPiece, expected.normalPiece);
    EXPECT_EQ(level.layout, expected.layout);
    EXPECT_EQ(level.target.TimeGiven, 90.5F);
    // The file says 12, but isMaxMovesGame is False there, so the default of 40 stays.
    EXPECT_EQ(level.target.allowedMoves, 40) << "read only when the moves are limited";
    EXPECT_EQ(level.target.spawnTreasuerType, (std::vector{0, 3}));
    EXPECT_EQ(level.target.treasureGoal, (std::vector<GoalCell>{{1, 0}, {2, 0}}));
    // The old file has no element for this switch, and its absence must read as off instead of
    // being refused.
    EXPECT_FALSE(level.target.isOctopusPanelGame);
}

TEST(LevelFile, AWrittenLevelIsReadBackUnchanged) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "1.xml";
    // A small level goes to the same path first, so the second write also has to replace a file
    // that exists.
    LevelMapManager::CreateLevelMapXmlFile(LevelFile::blank(1, 1, 2), file);
    LevelMapManager::CreateLevelMapXmlFile(fullLevel(), file);
    EXPECT_EQ(LevelMapManager::readLevelMapXmlFile(file), fullLevel());

    const std::string xml = readFile(file).value();
    EXPECT_TRUE(xml.starts_with(R"(<?xml version="1.0" encoding="utf-8"?>)"));
    // Reading back cannot show that a name is wrong in the same way on both sides, so some of the
    // text itself is checked. The 120 is a default that fullLevel does not set, and isOctopusGame
    // is the element for the field isOctopusPanelGame.
    for (const char* text : {"<TimeGiven>120<", "<isOctopusGame>True<", "<Element0>5,3<", ",3|2 7|1,", ",4 4 2,"}) {
        EXPECT_NE(xml.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(xml.find("totalbloodcount"), std::string::npos) << "its group is switched off";
}

TEST(LevelFile, RefusesMalformedText) {
    // Groups may be absent as a whole, as in the untouched old level, but not in part. With
    // isOctopusGame present, isCollectChocolate is required too, and two more elements in LevelMap
    // make the wall list required. An empty normalPiece counts as one empty entry, not as an empty
    // list. A number too large for an int is refused, not wrapped. On a board of width 3, x ends
    // at 2, so the goal 3,0 is off it.
    const struct {
        const char *from, *to, *reason;
    } cases[] = {
        {"</Level>", "", "the XML does not parse"},
        {" Height=\"2\"", "", "the attribute Height is missing"},
        {"<typeWeight><Element0>2</Element0><Element1>1</Element1></typeWeight>", "", "the element typeWeight is"},
        {"<CoinSpawn>25</CoinSpawn>", "", "the element CoinSpawn is missing"},
        {"</LevelMap>", "<a>False</a><b>0|0</b></LevelMap>", "the element subPanelLRString is missing"},
        {"</LevelTarget>", "<isOctopusGame>False</isOctopusGame></LevelTarget>", "the element isCollectChocolate"},
        {"5,5,5,5", "", "normalPiece: \"\" is not a whole number"},
        {"5,5,5,5", "5,5x", "normalPiece: \"5x\" is not a whole number"},
        {">25<", ">99999999999<", "CoinSpawn: \"99999999999\" is not a whole number"},
        {"90.5", "nan", "TimeGiven: \"nan\" is not a number"},
        {"TRUE", "1", "IsRandomtype: \"1\" is not True or False"},
        {"7|2", "7", "multiPanelArray: \"7\" is not a kind and a strength"},
        {"2.0,0", "1.5,0", "treasureGoal: \"1.5,0\" is not a cell"},
        {"2.0,0", "3,0", "treasureGoal: 3,0 is off the board"},
        {"Width=\"3\"", "Width=\"2000000000\"", "Width: 2000000000 is outside 1 to 32"},
        {"0,0,3,0,0,0", "0,0,3", "pieceArray: too short"},
    };
    for (const auto& [from, to, reason] : cases) {
        const std::string xml = oldLevelWith(from, to);
        const std::string said = refusal([&] { LevelMapManager::fromXml(xml); });
        // Only the start is compared, since a message may go on after the part given in the table.
        EXPECT_TRUE(said.starts_with(reason)) << said << ", expected " << reason;
    }
}

TEST(LevelFile, RefusesLevelsThatCannotBeSetUp) {
    // Some counts come from fullLevel. Of the pieces {0, 3, 0, 0, 0, 9} only the 3 counts, because
    // the 9 stands at index 5 and the five colours in play are 0 to 4: 1 of 5. Colour 1 must drop
    // in because numToGet asks for 30 of it. Clearing cell 13 leaves the snow monster with 3 of
    // its 4 cells. A wall list of 36 entries is too long for 24 cells.
    const struct {
        void (*spoil)(LevelFile&);
        const char* reason;
    } cases[] = {
        {[](LevelFile& l) { l.info.boardHeight = 0; }, "Height: 0 is outside 1 to 32"},
        {[](LevelFile& l) { l.info.NumOfActiveType = 9; }, "NumOfActiveType: 9 is outside 1 to 8"},
        {[](LevelFile& l) { l.info.typeWeight[1] = -2; }, "typeWeight: the weight -2 is negative"},
        {[](LevelFile& l) { l.normalPiece.assign(9, 1); }, "normalPiece: entry 8 is used"},
        {[](LevelFile& l) { l.info.NumOfActiveType = 1; }, "normalPiece: 1 of the 1 colours in play can drop in"},
        {[](LevelFile& l) { l.normalPiece = {0, 3, 0, 0, 0, 9}; }, "normalPiece: 1 of the 5 colours in play"},
        {[](LevelFile& l) { l.normalPiece.assign(5, 0); }, "normalPiece: 0 of the 5 colours in play"},
        {[](LevelFile& l) { l.normalPiece[1] = 0; }, "numToGet: colour 1 is wanted, but none of it drops in"},
        {[](LevelFile& l) { l.target.numToGet[5] = 4; }, "numToGet: colour 5 is wanted, but none of it drops in"},
        {[](LevelFile& l) { l.layout.colorWeight[9].weights[0] = -1; }, "colorWeightString: the weight -1"},
        {[](LevelFile& l) { l.layout.panelArray[7] = 26; }, "panelArray: kind 26 is outside"},
        {[](LevelFile& l) { l.layout.pieceArray[7] = 17; }, "pieceArray: kind 17 is outside"},
        {[](LevelFile& l) { l.layout.multiPanelArray[8].panelArray[1] = -1; }, "multiPanelArray: kind -1 is outside"},
        {[](LevelFile& l) { l.layout.subPanelLRArray[0] = 2; }, "subPanelLRString: kind 2 is outside"},
        {[](LevelFile& l) { l.layout.subPanelTBArray = l.layout.spTBStrength = std::vector(36, 0); },
         "subPanelTBString: too long"},
        {[](LevelFile& l) { l.layout.conveyRowArray.pop_back(); }, "conveyRowString: too short"},
        {[](LevelFile& l) { l.layout.multiPanelArray[5] = {}; }, "the conveyor in row 3 needs filler at both ends"},
        {[](LevelFile& l) { l.layout.pStrength[18] = 1; }, "the snow monster at 0,0 is numbered 1"},
        {[](LevelFile& l) { l.layout.panelArray[13] = 0; }, "snow monster 0 covers 3 cells"},
        {[](LevelFile& l) { l.layout.spLRStrength[0] = INT_MIN; }, "subPanelLRString: -2147483648 is outside"},
        {[](LevelFile& l) { l.target.allowedMoves = -9; }, "allowedMoves: -9 is outside"},
        {[](LevelFile& l) { l.target.numToGet[0] = INT_MAX; }, "numToGet: 2147483647 is outside"},
        {[](LevelFile& l) { l.target.numToGet.resize(4); }, "numToGet: too short"},
        {[](LevelFile& l) { l.target.upMonsterGoal[0].y = 4; }, "upMonsterGoal: 5,4 is off the board"},
        {[](LevelFile& l) { l.target.isBossGame = l.target.isLollipopGame = true; }, "7 goal slots are needed"},
    };
    for (const auto& [spoil, reason] : cases) {
        // Each case starts from a fresh level, so one fault cannot hide behind that of the case
        // before.
        LevelFile level = fullLevel();
        spoil(level);
        // Writing and reading both run inside the attempt, so it does not matter to the test which
        // of the two refuses the level.
        const std::string said = refusal([&] { LevelMapManager::fromXml(LevelMapManager::toXml(level)); });
        EXPECT_TRUE(said.starts_with(reason)) << said << ", expected " << reason;
    }
}

TEST(LevelFile, FailuresNameTheFileAndKeepTheOldOne) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "2.xml";
    const std::string name = file.string();
    EXPECT_EQ(refusal([&] { LevelMapManager::readLevelMapXmlFile(file); }), name + ": the file cannot be read");
    // The path runs through 2.xml, which is no folder, so the file cannot be created.
    EXPECT_EQ(refusal([&] { LevelMapManager::CreateLevelMapXmlFile(fullLevel(), file / "3.xml"); }),
              name + "/3.xml: the file cannot be written");

    // Puts down a file that is readable XML but no level, which serves as a marker for the next
    // two checks.
    LevelMapManager::CreateFile(folder.path(), "2.xml", "<Level/>");
    EXPECT_EQ(refusal([&] { LevelMapManager::CreateLevelMapXmlFile(LevelFile::blank(33, 1, 4), file); }),
              name + ": Width: 33 is outside 1 to 32");
    // The complaint about infor can only come from the "<Level/>" put there before. Had the
    // refused write replaced or emptied the file, the message would be a different one.
    EXPECT_EQ(refusal([&] { LevelMapManager::readLevelMapXmlFile(file); }), name + ": the element infor is missing");
}

}  // namespace
}  // namespace crumb
