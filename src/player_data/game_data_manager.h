// The one owner of the player's progress. Each operation changes the save and keeps the holders equal to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/lasting_service.h"
#include "player_data/commondata.h"
#include "player_data/data_items.h"
#include "player_data/game_data.h"
#include "player_data/guidedata.h"
#include "player_data/pet_game_data.h"
#include "player_data/property_data.h"

namespace crumb {

class GameDataManager final : public LastingService<GameDataManager> {
public:
    static constexpr const char* kTypeName = "GameDataManager";

    /// Loads the default data set and refuses one that lacks an item or field, or holds a value that no save could.
    /// Throws std::runtime_error, naming the file.
    static void checkDefaultData();

    GlobalDataItem data;
    PetsDataItem Petdata;
    GuideDataItem guidedata;
    MissionDataItem MissionData;
    DailyRewardDataItem rewardData;

    // Levels, numbered from 1.
    /// The level chosen to play; 0 before the first choice.
    int getLevelNumber() const;
    void setLevelNumber(int level);
    /// The highest level open to play.
    int getCurrentLevelNum() const { return data.level_num + 1; }
    /// The highest level won.
    void setLevelNum(int num);
    /// 0 for a level without a record.
    int getLevelStars(int level) const;

    // Level records, by index. The setters pass over an index without a record.
    int GetLevelInfoCount() const { return data.level_infos.size(); }
    const LevelRecord& GetLevelInfo(int index) const { return data.level_infos[index]; }
    /// Not saved until the list next is.
    void AddLevelInfo(LevelRecord record);
    void SetLevelStars(int index, int stars) { setRecordPart(index, kRecordStars, stars); }
    void SetLevelScores(int index, int score) { setRecordPart(index, kRecordBestScore, score); }
    void SetLevelPlayNum(int index, int wins) { setRecordPart(index, kRecordWins, wins); }

    // Coins and boosters. `n` may be negative. Boosters stop at 0; coins do not, so check the balance first.
    void addConin_Count(int n);
    void addPropertyNumOne(int n) { addBoosters(data.property_num_one, n); }
    void addPropertyNumNine(int n) { addBoosters(data.property_num_nine, n); }
    void addPropertyNumH(int n) { addBoosters(data.property_num_h, n); }
    void addPropertyNumV(int n) { addBoosters(data.property_num_v, n); }
    void addPropertyNumRef(int n) { addBoosters(data.property_ref, n); }

    // Lives, kept within 0 and 5.
    int getHeartNum() const { return data.heart_num; }
    void setHeartNum(int num);
    void decrHeartNum() { setHeartNum(data.heart_num - 1); }
    const std::string& getHeartTime() const { return data.heart_time; }
    void setHeartTime(const std::string& time) { data.heart_time = time; }
    /// The heart time in Unix seconds. A stamp later than a life's whole wait from `now`, which a damaged save or a
    /// clock set forward and back leaves, is taken, and saved, as `now`.
    std::int64_t heartPeriodStart(std::int64_t now);

    bool MusicState() const { return data.isMusicOn; }
    bool SoundState() const { return data.isSoundOn; }
    void ChangeMusicState(bool on);
    void ChangeSoundState(bool on);

    void SetCurrentPetId(int PetID);
    /// One level up, to at most 10.
    void ChangePetLevel(int PetID);
    void BuyPets(int PetID);
    void FirstTakePetValue(int PetId);

    void UnlockMission(int MissionNum, int islock);
    void GetMission(int MissionNum);

    void ChangeGuideLevelgameL(int levelIndex);
    void ChangeLevelLSpin(bool seen);
    void ChangeLevelLSnow(bool seen);
    void ChangeLevelLCookit(bool seen);

    int GetRewardDay() const { return rewardData.day; }
    void SetRewardDay(int day) { rewardData.day = day; }
    int GetRewardYear() const { return rewardData.year; }
    void SetRewardYear(int year) { rewardData.year = year; }
    int GetTotalRewardDays() const { return rewardData.days; }
    void SetTotalRewardDays(int days) { rewardData.days = days; }
    bool GetDayReward(int day) const { return rewardData.isReward[day]; }
    void SetDayReward(int day, bool value);

    bool GetRateStatus() const { return data.isRated; }
    void SetisRated() { data.isRated = true; }

    /// Replaces the coins and the reshuffle, one-cell, three-by-three, row and column boosters.
    void SyncData(int coins, int r, int o, int n, int h, int v);
    /// Replaces the level records with one for each digit, which gives its stars. Anything but 0 to 3 counts as 0.
    void SyncLevelData(std::string_view scores);
    /// Erases all progress, and every other preference with it.
    void cleanAllData();

protected:
    void setUp() override;

private:
    std::array<DataItem*, 5> items() { return {&data, &Petdata, &guidedata, &MissionData, &rewardData}; }
    void initData();
    void mirrorValues() const;
    void addBoosters(SavedValue<int>& stock, int n);
    void setRecordPart(int index, LevelRecordPart part, int value);
};

inline GameDataManager& playerData() {
    return GameDataManager::provide();
}

}  // namespace crumb
