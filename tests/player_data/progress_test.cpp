/*
 * Checks what remains of a player's progress when it is saved, read again, damaged, replaced or
 * wiped. progress() takes a snapshot of the saved fields as JSON under their preference keys, and
 * playAWhile() moves them off their defaults, so a test can compare two snapshots. Changes go
 * through the service that playerData() gives, which shares its lists with static holders such as
 * GameData and PetGameData and writes to Prefs. A restart resets the holders but keeps Prefs, and
 * the saved values return to the holders only once playerData() is called again.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "platform/data_store/data_store.h"
#include "player_data/game_data_manager.h"
#include "support/logged.h"
#include "support/played_game.h"

namespace crumb {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// Every field that the game reads, by its preference key. Where a holder has it, it is taken from there.
json progress() {
    // Asked for before the holders are read, because this call is what brings the save into them.
    const GameDataManager& saved = playerData();
    // The keys must match those in Prefs exactly, since tests also use them to look up and
    // overwrite stored values. The level is kept as an index: after setLevelNum(2) the current
    // level is 3, and 2 stands here.
    return {
        {"global_item_isMusicOn", GameData::Music_state},
        {"global_item_isSoundOn", GameData::Sound_state},
        {"global_item_isRated", saved.GetRateStatus()},
        {"global_item_coin_count", Commondata::coin_count},
        {"global_item_level_num", saved.getCurrentLevelNum() - 1},
        {"global_item_heart_num", Commondata::HeartNumber},
        {"global_item_property_num_one", PropertyData::property_num_one},
        {"global_item_property_num_nine", PropertyData::property_num_nine},
        {"global_item_property_num_h", PropertyData::property_num_h},
        {"global_item_property_num_v", PropertyData::property_num_v},
        {"global_item_property_ref", PropertyData::property_num_ref},
        {"global_item_heart_time", saved.getHeartTime()},
        {"global_item_level_infos", GameData::level_infos.items()},
        {"PetsDatas_currentPetId", PetGameData::current_click_pet_ID},
        {"PetsDatas_petUpdateLvNeedCoin", PetGameData::PetUpdateLvNeedCoin.items()},
        {"PetsDatas_allPetsLv", PetGameData::AllPetsLv.items()},
        {"PetsDatas_petUnlockOrNot", PetGameData::PetUnlockOrNot.items()},
        {"PetsDatas_FirstTakePet", PetGameData::FirstTakePet.items()},
        {"GuideDatas_guide_select_cookit", Guidedata::guide_is_select_cookit},
        {"GuideDatas_guide_select_snow", Guidedata::guide_is_select_snow},
        {"GuideDatas_guide_select_spin", Guidedata::guide_is_select_spin},
        {"GuideDatas_guide_level", Guidedata::guide_and_level},
        {"Get_Mission_Reward_GetMissionReward", GameData::GetMissionReward.items()},
        {"Get_Mission_Reward_MissionLockOrNot", GameData::MissionLockOrNot.items()},
        {"rewardData_day", saved.GetRewardDay()},
        {"rewardData_days", saved.GetTotalRewardDays()},
        {"rewardData_year", saved.GetRewardYear()},
        {"rewardData_isReward", saved.rewardData.isReward.items()},
    };
}

/// Changes every field of `progress`.
void playAWhile() {
    // A field added to progress() needs a change here as well, to a value other than its default.
    // The first test compares both snapshots key by key and fails on one that stayed the same.
    GameDataManager& saved = playerData();
    saved.ChangeMusicState(false);
    saved.ChangeSoundState(false);
    saved.SetisRated();
    saved.addConin_Count(4321);
    saved.setLevelNum(2);
    saved.decrHeartNum();
    saved.addPropertyNumOne(1);
    saved.addPropertyNumNine(2);
    saved.addPropertyNumH(3);
    saved.addPropertyNumV(4);
    saved.addPropertyNumRef(5);
    saved.setHeartTime("1749556800");
    // Records are appended in level order, and SetLevelStars counts from 0 where getLevelStars
    // counts from 1. The list ends as [3,9000,2] and [2,0,1], so level 2 has two stars.
    saved.AddLevelInfo({3, 9000, 2});
    saved.AddLevelInfo({0, 0, 1});
    saved.SetLevelStars(1, 2);
    saved.SetCurrentPetId(4);
    saved.BuyPets(4);
    saved.ChangePetLevel(4);
    saved.FirstTakePetValue(4);
    // Written straight into the shared list, which saves nothing by itself; the call after it puts
    // the list into Prefs.
    PetGameData::PetUpdateLvNeedCoin[1] = 1;
    saved.Petdata.Set_petUpdateLvNeedCoin();
    saved.ChangeLevelLCookit(true);
    saved.ChangeLevelLSnow(true);
    saved.ChangeLevelLSpin(true);
    saved.ChangeGuideLevelgameL(1);
    saved.UnlockMission(2, 1);
    saved.GetMission(2);
    saved.SetRewardDay(161);
    saved.SetTotalRewardDays(1);
    saved.SetRewardYear(2025);
    saved.SetDayReward(0, true);
}

TEST(Progress, ANewPlayerStartsFromTheDefaultsAndSavesNothing) {
    const PlayedGame game;
    const json fresh = progress();
    EXPECT_EQ(Commondata::coin_count, 0);
    EXPECT_EQ(Commondata::HeartNumber, 5);
    EXPECT_EQ(PropertyData::property_num_ref, 1);
    EXPECT_TRUE(GameData::Music_state && GameData::Sound_state);
    EXPECT_EQ(PetGameData::current_click_pet_ID, kNoPet);
    EXPECT_EQ(Guidedata::guide_and_level, -1);
    EXPECT_EQ(playerData().getLevelStars(1), 0);
    EXPECT_TRUE(std::ranges::is_sorted(PetGameData::PetUpdateLvNeedCoin));

    // Adding nothing must not write the key either, so Prefs is still empty after both the loading
    // and this call.
    playerData().addConin_Count(0);
    EXPECT_THAT(Prefs::all(), testing::IsEmpty());
    playAWhile();
    // Walks the keys of the fresh snapshot, so a field that playAWhile() forgets, or that is
    // changed without being saved, is named in the failure.
    for (const json played = progress(); const auto& [key, value] : fresh.items()) {
        EXPECT_NE(played[key], value) << key;
        EXPECT_TRUE(Prefs::hasKey(key)) << key;
    }
}

// A real second process is used, so nothing but the folder can carry the values over; statics left
// in memory cannot make the test pass.
TEST(Progress, WhatOneProcessWroteTheNextReads) {
    const TemporaryFolder folder;
    const pid_t writer = fork();
    if (writer == 0) {
        const PlayedGame game{{.dataFolder = folder.path()}};
        playAWhile();
        // _exit runs no destructors, so the child neither tears down the folder it shares with its
        // parent nor goes on with the other tests. For the same reason it has to commit by itself
        // first. The exit code is 0 only if both the commit and the snapshot file succeeded.
        _exit(Prefs::commit() && writeFile(folder.path() / "expected", progress().dump()) ? 0 : 1);
    }
    // Starts as a failure: if the fork failed and there is no child to wait for, waitpid leaves it
    // at -1 and the assertion stops the test.
    int status = -1;
    waitpid(writer, &status, 0);
    ASSERT_EQ(status, 0);

    const PlayedGame game{{.dataFolder = folder.path()}};
    EXPECT_EQ(progress(), json::parse(*readFile(folder.path() / "expected")));
    EXPECT_EQ(playerData().getLevelStars(2), 2);
    EXPECT_EQ(PetGameData::current_show_pet_id, 4);
}

TEST(Progress, HoldersAndItemsShareTheirListsWhichAreSavedOnlyWhenAsked) {
    PlayedGame game;
    playerData();
    // Both lists are changed in place, but only the level list is then saved. After the restart
    // level 1 still has its star, while the pet's level is back from 7 to 1.
    GameData::level_infos.push_back({1, 500, 1});
    PetGameData::AllPetsLv[3] = 7;
    EXPECT_EQ(playerData().Petdata.allPetsLv[3], 7);
    playerData().data.Set_level_infos();

    game.restart();
    EXPECT_EQ(playerData().getLevelStars(1), 1);
    EXPECT_EQ(PetGameData::AllPetsLv[3], 1);
}

TEST(Progress, ADamagedFieldAloneFallsBackToItsDefault) {
    // Each entry spoils one key, by a wrong type, broken JSON, a wrong shape or a value out of
    // range. The pet levels show the rules: the list needs its full length, and its entries must
    // be whole numbers from 1 to 10, so 0, 11 and 1.5 each spoil it. A key may occur several
    // times, as every entry is tried alone.
    const std::vector<std::pair<std::string, Prefs::Value>> damage{
        {"global_item_coin_count", "plenty"},
        {"global_item_coin_count", -2},
        {"global_item_isSoundOn", "no"},
        {"global_item_heart_num", 9},
        {"global_item_heart_num", -1},
        {"global_item_level_num", INT_MAX},
        {"global_item_property_ref", -4},
        {"global_item_heart_time", "noon"},
        {"global_item_heart_time", "99999999999999999999999"},
        {"global_item_heart_time", 17},
        {"global_item_level_infos", "[[3,9000"},
        {"global_item_level_infos", "[3,9000,1]"},
        {"global_item_level_infos", 3},
        {"PetsDatas_currentPetId", 11},
        {"PetsDatas_currentPetId", -2},
        {"PetsDatas_allPetsLv", "[1,1,1]"},
        {"PetsDatas_allPetsLv", "[1,1,1,1,0,1,1,1,1,1,1]"},
        {"PetsDatas_allPetsLv", "[1,1,1,1,11,1,1,1,1,1,1]"},
        {"PetsDatas_allPetsLv", "[1,1,1,1,1.5,1,1,1,1,1,1]"},
        {"PetsDatas_petUnlockOrNot", R"({"0":1})"},
        {"PetsDatas_petUpdateLvNeedCoin", "[0,100]"},
        {"Get_Mission_Reward_MissionLockOrNot", "[]"},
        {"rewardData_days", 8},
        {"rewardData_isReward", R"([true,"x",true,true,true,true,true])"},
    };
    PlayedGame game;
    // Must be taken before playAWhile(), as these are the values a damaged field is expected to
    // fall back to.
    const json defaults = progress();
    playAWhile();
    const json played = progress();

    for (const auto& [key, value] : damage) {
        SCOPED_TRACE(key + " = " + testing::PrintToString(value));
        // Stores the value under the type it has in the table, so that a number can be put where a
        // text belongs and the other way round.
        const auto store = [&key](const Prefs::Value& what) {
            if (const int* number = std::get_if<int>(&what)) return Prefs::setInt(key, *number);
            Prefs::setString(key, std::get<std::string>(what));
        };
        // Kept as a copy, because the next line overwrites the stored value.
        const Prefs::Value sound = *Prefs::find(key);
        store(value);
        game.restart();
        // The log is caught from here because the save is read only when progress() first asks for
        // the service, after the restart. The warning that names the key appears then.
        const Logged logged;
        json expected = played;
        expected[key] = defaults[key];
        EXPECT_EQ(progress(), expected);
        EXPECT_THAT(logged.text(), HasSubstr(key));
        // Puts the good value back, so the next entry again meets a save with a single damaged
        // field.
        store(sound);
    }
}

TEST(Progress, ADamagedLevelRecordAloneFallsBackAndTheOthersKeepTheirStars) {
    PlayedGame game;
    // Three of the six records are bad: one lacks its third number, one has four stars, and one
    // has a score of 2^32 + 1, which would pass for 1 if it were cut to 32 bits. Each becomes
    // zeros in its place instead of being removed, since the position is the level: level 3 must
    // still find its two stars.
    Prefs::setString("global_item_level_infos", "[[3,900,2],[3,9000],[2,800,1],[4,9000,1],[1,4294967297,1],[1,700,1]]");
    Prefs::setInt(kStarTotalKey, -1);
    game.restart();
    playerData();
    EXPECT_EQ(json(GameData::level_infos.items()).dump(), "[[3,900,2],[0,0,0],[2,800,1],[0,0,0],[0,0,0],[1,700,1]]");
    // The stored total of -1 is replaced by the sum over the records that were kept, 3 + 2 + 1.
    EXPECT_EQ(Prefs::getInt(kStarTotalKey), 6);
    EXPECT_EQ(playerData().getLevelStars(3), 2);

    // The next win saves the whole list again.
    playerData().SetLevelScores(5, 750);
    // Read back once more to show that the repaired list, and not just the new score of the sixth
    // level, reached the save.
    game.restart();
    playerData();
    EXPECT_EQ(json(GameData::level_infos.items()).dump(), "[[3,900,2],[0,0,0],[2,800,1],[0,0,0],[0,0,0],[1,750,1]]");
}

TEST(Progress, CountsStayWithinTheirLimits) {
    const PlayedGame game;
    GameDataManager& saved = playerData();
    saved.addPropertyNumH(-3);
    saved.addPropertyNumV(INT_MAX);
    // The second addition would overflow an int; the count must stay at INT_MAX instead of turning
    // negative.
    saved.addConin_Count(INT_MAX);
    saved.addConin_Count(INT_MAX);
    EXPECT_EQ(PropertyData::property_num_h, 0);
    EXPECT_EQ(PropertyData::property_num_v, INT_MAX);
    EXPECT_EQ(Commondata::coin_count, INT_MAX);

    saved.setHeartNum(6);
    EXPECT_EQ(Commondata::HeartNumber, 5);
    // Twelve rounds overrun both ranges: five hearts are gone after five, and the pet's level
    // stops at 10.
    for (int i = 0; i < 12; ++i) {
        saved.decrHeartNum();
        saved.ChangePetLevel(0);
    }
    EXPECT_EQ(Commondata::HeartNumber, 0);
    EXPECT_EQ(PetGameData::AllPetsLv[0], 10);
}

TEST(Progress, SyncReplacesCountsAndLevels) {
    const PlayedGame game;
    playAWhile();
    // The numbers all differ, so two counts that changed places would show. After the coins come
    // ref, one, nine, h and v, which is not the order in which progress() lists them.
    playerData().SyncData(1500, 1, 2, 3, 4, 5);
    // Each digit is the stars of one level, and its record gets a score of 100 and one win, even
    // for 0 stars. The records of playAWhile() are replaced, not added to.
    playerData().SyncLevelData("320");
    EXPECT_THAT(
        (std::array{Commondata::coin_count, PropertyData::property_num_ref, PropertyData::property_num_one,
                    PropertyData::property_num_nine, PropertyData::property_num_h, PropertyData::property_num_v}),
        ElementsAre(1500, 1, 2, 3, 4, 5));
    EXPECT_EQ(json(GameData::level_infos.items()).dump(), "[[3,100,1],[2,100,1],[0,100,1]]");
    EXPECT_EQ(Prefs::getString("global_item_level_infos"), "[[3,100,1],[2,100,1],[0,100,1]]");
}

TEST(Progress, CleaningLeavesANewPlayer) {
    const PlayedGame game;
    const json defaults = progress();
    playAWhile();
    playerData().setLevelNumber(3);
    // Cleaning has to remove the keys, not store defaults under them, because Prefs is expected to
    // be empty afterwards.
    playerData().cleanAllData();
    EXPECT_EQ(progress(), defaults);
    EXPECT_THAT(Prefs::all(), testing::IsEmpty());
}

TEST(Progress, ASecondCopyOfTheServiceRemovesItself) {
    PlayedGame game;
    const GameDataManager* first = &playerData();
    // The new scene brings a second service on a node of its own. The first must stay the
    // registered one, and the whole node of the second must go, not just its component.
    game.loadScene([](Node& scene) { scene.addChild("copy").add<GameDataManager>(); });
    EXPECT_EQ(GameDataManager::Instance.get(), first);
    EXPECT_EQ(world().find("copy"), nullptr);
}

TEST(Progress, AScriptPresetsAndPrintsThePreferences) {
    PlayedGame game;
    // The preference is set before the scene loads, so the map already shows it, with its digits
    // grouped. The script's last line gives the state that is returned as JSON.
    const json state = game.script("pref global_item_coin_count 1234\nscene map\nwait 1\nstate\n");
    EXPECT_EQ(state["prefs"]["global_item_coin_count"], 1234);
    EXPECT_TRUE(game.showsText("1,234"));
}

TEST(DataItem, TwoObjectsOfAnItemMeetOnlyInThePreferences) {
    const PlayedGame game;
    playerData().addConin_Count(70);
    // A 2 reads as false, so being nonzero is not enough to count as on.
    Prefs::setInt("global_item_isMusicOn", 2);
    GlobalDataItem second;
    second.LoadFromDict();
    EXPECT_EQ(second.coin_count.get(), 70);
    EXPECT_FALSE(second.isMusicOn);

    // Resetting removes the key from Prefs and the value from this object only; the service's own
    // object keeps its 70 until it loads again.
    second.coin_count.reset();
    EXPECT_EQ(second.coin_count.get(), 0);
    EXPECT_FALSE(Prefs::hasKey("global_item_coin_count"));
    EXPECT_EQ(playerData().data.coin_count.get(), 70);
}

TEST(DataStore, SaysWhenItsDataSetIsMissing) {
    // The state is reset on both sides, so that neither an earlier test's data set nor this failed
    // one affects what runs next.
    resetProcessState();
    EXPECT_FALSE(DataStore::init("no_such_data"));
    EXPECT_THROW(DataStore::load("no_such_data"), std::runtime_error);
    resetProcessState();
}

TEST(Holders, AreResetWithTheProcess) {
    PlayedGame game;
    playAWhile();
    Commondata::PieceX = 3;
    GameData::isFirstLoadGame = false;
    GameData::MissionStartOrNot[2] = 1;
    game.restart();
    EXPECT_EQ(Commondata::PieceX, -1);
    EXPECT_TRUE(GameData::isFirstLoadGame);
    EXPECT_EQ(GameData::MissionStartOrNot[2], 0);
    // playAWhile() saved two level records, yet the list is empty here: nothing has called
    // playerData() since the restart, so the save has not been read.
    EXPECT_TRUE(GameData::level_infos.empty());
}

}  // namespace
}  // namespace crumb
