/*
 * Tests stored progress in two ways. One turns key=value lines into stored values, damages the
 * lines and audits the counts, and at intervals lets a monkey loose on the map's panels and plays
 * a level with them. The other damages the bytes of the store's file itself, which must open or be
 * moved aside intact. Both work on the process-wide Prefs store, so an input starts by clearing it
 * or ends by resetting the process state.
 */
#include <charconv>
#include <fstream>

#include "fuzz/fuzzer.h"
#include "player_data/game_data_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/journeys/audit.h"
#include "playtest/journeys/monkey.h"
#include "playtest/journeys/wayfinding.h"
#include "playtest/level_play.h"
#include "support/played_game.h"

namespace crumb {
namespace {

/// Every key that the game saves, a line each. A value that reads as a number is stored as one, unless a ' opens it.
constexpr std::string_view kWellPlayedSave = R"(global_item_isMusicOn=1
global_item_isSoundOn=0
global_item_isRated=1
global_item_coin_count=30000
global_item_level_num=11
global_item_heart_num=3
global_item_heart_time='1749550000
global_item_property_num_one=2
global_item_property_num_nine=0
global_item_property_num_h=5
global_item_property_num_v=1
global_item_property_ref=3
global_item_level_target=[1,2]
global_item_level_infos=[[1,90,1],[3,80,2],[2,70,1],[3,9,1],[3,9,4],[1,9,1],[2,9,1],[3,9,1],[3,9,1],[2,9,1],[1,9,1]]
PetsDatas_currentPetId=4
PetsDatas_petUpdateLvNeedCoin=[0,500,800,1200,1600,2200,2800,3600,4600,6000]
PetsDatas_allPetsLv=[1,2,1,1,9,1,1,1,1,1,10]
PetsDatas_petUnlockOrNot=[0,1,0,0,1,0,0,0,0,0,1]
PetsDatas_FirstTakePet=[0,1,0,0,0,0,0,0,0,0,1]
PetsDatas_Skills=[1]
GuideDatas_guide_select_cookit=1
GuideDatas_guide_select_snow=1
GuideDatas_guide_select_spin=1
GuideDatas_guide_level=10
Get_Mission_Reward_GetMissionReward=[0,0,0,0,0,0,0]
Get_Mission_Reward_MissionLockOrNot=[1,1,0,1,0,0,0]
rewardData_day=160
rewardData_days=2
rewardData_year=2025
rewardData_isReward=[true,true,false,false,false,false,false]
MathThree_Level_Name=11
SnowTotalNumber=24
SnowRewardNomber=0
LuckyDay=Tuesday, June 10, 2025
DayIsLucky=1
LuckyPrizeOwed=3
MissionData='638850000000000000
time1='63885100000
time3='0
PassFiveLevel=9,10,11
BeatDragonTimes=2
pro_one=1
playerFirstGame=1
IsFirstLoadGame=1
notificationIsClicked=1
FirstLoginFb=1
FirstShowCross=1
AdsLastShowed='638850000000000000
AdsFullIndex=1
UpdateAdsFullDay=2025-06-09
UpdateAdsMoreTime=160
)";

void presetLine(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    const std::string_view key = std::string_view{line}.substr(0, equals);
    const std::string_view value = std::string_view{line}.substr(equals + 1);
    int number = 0;
    // Only a value that is a number to its last character and fits an int is stored as one:
    // 2025-06-09 stops after 2025 and stays a string.
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    if (error == std::errc{} && end == value.end()) return Prefs::setInt(key, number);
    Prefs::setString(key, value.substr(value.starts_with('\'') ? 1 : 0));
}

void preset(const std::string& save) {
    std::istringstream lines{save};
    for (std::string line; std::getline(lines, line);) presetLine(line);
}

// Accepts every input, as there is no refusal for single values; a fault shows as an exception or
// a failed audit.
bool loadValues(const std::string& save) {
    // The manager left by the last input goes first, and the world is updated after its
    // destruction, before the store is emptied for the next.
    if (GameDataManager::Instance) GameDataManager::Instance->node().destroy();
    world().update();
    Prefs::deleteAll();
    Prefs::commit();
    preset(save);
    auditCounts();
    return true;
}

/// Opens each of the map's panels for a monkey to try, and then plays a level.
void playWithValues(const std::string& save) {
    PlayedGame game;
    // Set after the game is made and before its first scene, so that loading meets these values.
    preset(save);
    Footprints footprints;
    Monkey monkey{game, std::hash<std::string>{}(save), footprints};
    const auto frolic = [&monkey] {
        for (int antic = 0; antic < 8; ++antic) monkey.act();
        monkey.liftFinger();
        auditCounts();
    };
    game.loadScene("LoadScene");
    frolic();
    walkToMenu(game);
    walkToMap(game);
    for (const char* panel : {"luckyPanelShow", "CookiePanelShow", "SnowPanelShow", "snowPanelShow"}) {
        // Loaded afresh for each button, so that a panel left open does not stand in the way of
        // the next.
        game.loadScene("map");
        game.wait(1);
        if (tapAnyOf(game, {panel})) frolic();
    }
    skipTutorials();
    openLevelScene(game, 1);
    playLevel(game);
    auditCounts();
}

TEST(Fuzz, SavedValues) {
    fuzz({.goodInputs = {std::string{kWellPlayedSave}},
          .read = loadValues,
          .play = playWithValues,
          .inputsPerPlay = 3000,
          .mostChanges = 40});
    resetProcessState();
}

TEST(Fuzz, SaveFile) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "save.db";
    Prefs::open(file);
    preset(std::string{kWellPlayedSave});
    Prefs::commit();
    // The file now holds a real store, which is read back below as the good input.
    resetProcessState();

    const auto opens = [&](const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before the store opens the file.
        std::ofstream{file, std::ios::binary} << bytes;
        const auto movedAside = Prefs::open(file);
        auditCounts();
        playerData().addConin_Count(1);
        // Whether the file was taken or moved aside, the store must go on working and save.
        EXPECT_TRUE(Prefs::commit());
        resetProcessState();
        // A file that was moved aside must still hold the same bytes, so that nothing in it is
        // lost.
        EXPECT_TRUE(!movedAside || readFile(movedAside->file) == bytes);
        // Files left here would still be there when the next input is opened.
        for (const auto& left : std::filesystem::directory_iterator{folder.path()}) std::filesystem::remove(left);
        return !movedAside;
    };
    fuzz({.goodInputs = {readFile(file).value()}, .read = opens, .inputsPerRun = 10});
}

}  // namespace
}  // namespace crumb
