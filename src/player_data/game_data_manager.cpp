/*
 * Loads the saved items, applies each change to them and keeps the static holders in step. setUp()
 * loads the items first and then has initData() fill the holders. Plain values are copies, so a
 * setter of a mirrored one ends with mirrorValues(). Lists are handed over in initData() and
 * shared, so an element changed later needs a save but no new copy.
 */
#include "player_data/game_data_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/log.h"
#include "platform/data_store/data_store.h"
#include "platform/storage/prefs.h"
#include "player_data/config_data.h"

namespace crumb {
namespace {

constexpr std::string_view kDefaultDataSet = "Quillon_data";

/// A cloud record holds stars but no scores.
constexpr int kRestoredScore = 100;

// Adds in 64 bits, where two ints cannot overflow, and then clamps: 2147483647 + 1 stays
// 2147483647.
int saturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

// Joins the change to its save, so that no caller leaves an element changed but unwritten.
template <class T>
void saveElement(SavedList<T>& list, int index, T value) {
    list[index] = value;
    list.save();
}

void recountStars(const std::vector<LevelRecord>& records) {
    logWarning("The saved star total is damaged; the stars are counted again");
    int total = 0;
    for (const LevelRecord& record : records) total += record[kRecordStars];
    Prefs::setInt(kStarTotalKey, total);
}

}  // namespace

// Being static, it fills items of its own and leaves the player's untouched. The data set has to
// be loaded before the items can check it, and the first fault found ends the check.
void GameDataManager::checkDefaultData() {
    DataStore::load(kDefaultDataSet);
    GlobalDataItem global;
    PetsDataItem pets;
    GuideDataItem guide;
    MissionDataItem missions;
    DailyRewardDataItem reward;
    for (DataItem* item : std::initializer_list<DataItem*>{&global, &pets, &guide, &missions, &reward}) {
        if (const auto fault = item->checkDefaults()) {
            throw std::runtime_error(DataStore::fileOf(kDefaultDataSet).string() + ": " + *fault);
        }
    }
}

void GameDataManager::setUp() {
    // After a failure nothing is loaded or mirrored, and the holders keep the values they had.
    if (!DataStore::init(kDefaultDataSet)) {
        logError("Status: Something went wrong. The data store was not initialised!");
        return;
    }
    for (DataItem* item : items()) item->LoadFromDict();
    // Must follow the loading, because the recount reads the level records.
    if (Prefs::getInt(kStarTotalKey) < 0) recountStars(data.level_infos.items());
    initData();
}

void GameDataManager::initData() {
    mirrorValues();
    // With no pet chosen, the pet on show stays as it was, since kNoPet names none that could be
    // shown.
    if (Petdata.currentPetId != kNoPet) PetGameData::current_show_pet_id = Petdata.currentPetId;
    PetGameData::AllPetsLv = Petdata.allPetsLv;
    PetGameData::PetUnlockOrNot = Petdata.petUnlockOrNot;
    PetGameData::PetUpdateLvNeedCoin = Petdata.petUpdateLvNeedCoin;
    PetGameData::FirstTakePet = Petdata.FirstTakePet;
    GameData::GetMissionReward = MissionData.GetMissionReward;
    GameData::MissionLockOrNot = MissionData.MissionLockOrNot;
    GameData::level_infos = data.level_infos;
}

// Copies every mirrored value, whichever one changed, so all setters can share it. A new mirrored
// field needs a line here, or its holder goes stale after a change.
void GameDataManager::mirrorValues() const {
    PropertyData::property_num_one = data.property_num_one;
    PropertyData::property_num_nine = data.property_num_nine;
    PropertyData::property_num_h = data.property_num_h;
    PropertyData::property_num_v = data.property_num_v;
    PropertyData::property_num_ref = data.property_ref;
    Commondata::coin_count = data.coin_count;
    Commondata::HeartNumber = data.heart_num;
    // Takes kNoPet too, unlike current_show_pet_id in initData().
    PetGameData::current_click_pet_ID = Petdata.currentPetId;
    GameData::Music_state = data.isMusicOn;
    GameData::Sound_state = data.isSoundOn;
    Guidedata::guide_and_level = guidedata.guide_level;
    Guidedata::guide_is_select_cookit = guidedata.guide_select_cookit;
    Guidedata::guide_is_select_snow = guidedata.guide_select_snow;
    Guidedata::guide_is_select_spin = guidedata.guide_select_spin;
}

// The chosen level lives in the preferences and not in a saved item, so cleanAllData() clears it
// with Prefs::deleteAll().
int GameDataManager::getLevelNumber() const {
    return Prefs::getInt(ConfigData::level_name);
}

void GameDataManager::setLevelNumber(int level) {
    Prefs::setInt(ConfigData::level_name, level);
}

// The clamp matches the field's own check. No holder copies this value, so nothing needs
// mirroring.
void GameDataManager::setLevelNum(int num) {
    data.level_num = std::clamp(num, 0, kLevelCount);
}

// Levels count from 1 and records from 0: level 5 reads index 4. The range is tested before the
// record is read.
int GameDataManager::getLevelStars(int level) const {
    return level >= 1 && level <= GetLevelInfoCount() ? GetLevelInfo(level - 1)[kRecordStars] : 0;
}

// Setting any part of an existing record afterwards saves the whole list, this record included.
void GameDataManager::AddLevelInfo(LevelRecord record) {
    logInfo("Level records before adding one: {}", GetLevelInfoCount());
    data.level_infos.push_back(std::move(record));
    logInfo("Level records after adding one: {}", GetLevelInfoCount());
}

void GameDataManager::setRecordPart(int index, LevelRecordPart part, int value) {
    if (!data.level_infos.has(index)) return;
    data.level_infos[index][part] = value;
    data.Set_level_infos();
}

void GameDataManager::addConin_Count(int n) {
    data.coin_count = saturatedSum(data.coin_count, n);
    mirrorValues();
}

// The sum is limited before the floor is applied: a stock of 2 with n = -5 ends at 0. `stock` is a
// field of `data`, so mirrorValues() picks up the change.
void GameDataManager::addBoosters(SavedValue<int>& stock, int n) {
    stock = std::max(0, saturatedSum(stock, n));
    mirrorValues();
}

void GameDataManager::setHeartNum(int num) {
    data.heart_num = std::clamp(num, 0, kMaxLives);
    mirrorValues();
}

std::int64_t GameDataManager::heartPeriodStart(std::int64_t now) {
    // Throws on text without a number, so setHeartTime() must be given digits.
    const std::int64_t start = std::stoll(data.heart_time);
    // A stamp may lead the clock by one whole wait of 600 seconds: with now at 10000, 10600 is
    // kept and 10601 is replaced by 10000. The "0" of full lives passes through as 0.
    if (start <= now + ConfigData::every_heart_need_time) return start;
    logWarning("The lives' time stamp {} is far ahead of the clock; it counts as now", start);
    // Stored as well as returned, so the next call starts from the corrected stamp.
    data.heart_time = std::to_string(now);
    return now;
}

void GameDataManager::ChangeMusicState(bool on) {
    data.isMusicOn = on;
    mirrorValues();
}

void GameDataManager::ChangeSoundState(bool on) {
    data.isSoundOn = on;
    mirrorValues();
}

// Refreshes current_click_pet_ID; current_show_pet_id is set from the save only in initData().
void GameDataManager::SetCurrentPetId(int PetID) {
    Petdata.currentPetId = PetID;
    mirrorValues();
}

void GameDataManager::ChangePetLevel(int PetID) {
    const int level = Petdata.allPetsLv[PetID];
    // At the highest level nothing is changed or written.
    if (level < kMaxPetLevel) saveElement(Petdata.allPetsLv, PetID, level + 1);
}

void GameDataManager::BuyPets(int PetID) {
    saveElement(Petdata.petUnlockOrNot, PetID, 1);
}

void GameDataManager::FirstTakePetValue(int PetId) {
    saveElement(Petdata.FirstTakePet, PetId, 1);
}

// `islock` is stored as it is, and 1 stands for unlocked.
void GameDataManager::UnlockMission(int MissionNum, int islock) {
    saveElement(MissionData.MissionLockOrNot, MissionNum, islock);
}

void GameDataManager::GetMission(int MissionNum) {
    saveElement(MissionData.GetMissionReward, MissionNum, 1);
}

// Stores the index even if it is lower than the present one, so the caller must see that the
// highest is kept.
void GameDataManager::ChangeGuideLevelgameL(int levelIndex) {
    guidedata.guide_level = levelIndex;
    mirrorValues();
}

void GameDataManager::ChangeLevelLSpin(bool seen) {
    guidedata.guide_select_spin = seen;
    mirrorValues();
}

void GameDataManager::ChangeLevelLSnow(bool seen) {
    guidedata.guide_select_snow = seen;
    mirrorValues();
}

void GameDataManager::ChangeLevelLCookit(bool seen) {
    guidedata.guide_select_cookit = seen;
    mirrorValues();
}

void GameDataManager::SetDayReward(int day, bool value) {
    saveElement(rewardData.isReward, day, value);
}

// Sets amounts outright instead of adding to them, and mirrors once after all six. Nothing is
// clamped here, so the caller passes amounts of 0 or more.
void GameDataManager::SyncData(int coins, int r, int o, int n, int h, int v) {
    data.coin_count = coins;
    data.property_num_one = o;
    data.property_num_nine = n;
    data.property_num_h = h;
    data.property_num_v = v;
    data.property_ref = r;
    mirrorValues();
}

// "302" gives levels 1 to 3 records of 3, 0 and 2 stars, each with the restored score and one win.
// Empty text leaves no records. The highest level won and the stored star total are not touched.
void GameDataManager::SyncLevelData(std::string_view scores) {
    data.level_infos.items().clear();
    for (const char digit : scores) {
        const int stars = digit - '0';
        data.level_infos.push_back({valid_if::within<0, kMaxStars>(stars) ? stars : 0, kRestoredScore, 1});
    }
    // One save after the loop writes the whole new list.
    data.Set_level_infos();
}

// initData() has to follow the resets, or the holders would go on showing the erased progress.
void GameDataManager::cleanAllData() {
    for (DataItem* item : items()) item->ResetAll();
    initData();
    Prefs::deleteAll();
    // A request made before the erase would open the map on a level that no longer is the player's.
    Commondata::isGotoPlayPanel = false;
    Commondata::isGotoBuyCoin = false;
    Commondata::isMoved = false;
    // Lets the map centre itself on the newest level again, as at the start of a run.
    Commondata::game_is_first_loading = true;
    GameData::current_lv = 0;
}

}  // namespace crumb
