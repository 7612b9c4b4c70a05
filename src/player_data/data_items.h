// Everything that is saved of the player's progress, in five items. Their first values are in assets/Quillon_data.json.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_store/data_item.h"
#include "player_data/game_limits.h"
#include "player_data/level_record.h"

namespace crumb {

// The names of the five items. Each goes to the DataItem base of one struct below.
struct DataItemKeys {
    static constexpr std::string_view global_data_global_item = "global_item";
    static constexpr std::string_view Pets_Data_PetsDatas = "PetsDatas";
    static constexpr std::string_view Guide_Data_GuideDatas = "GuideDatas";
    static constexpr std::string_view Mission_data_Get_Mission_Reward = "Get_Mission_Reward";
    static constexpr std::string_view dailyreward_default_daily_rewardData = "rewardData";
};

/// What a saved value must look like to be believed.
namespace valid_if {

// Both ends are valid. With Most left out only the lower limit counts, so within<0> takes 0 and
// anything above. An instance is a plain function, which lets it serve both as a field's check and
// as the predicate of std::ranges::all_of.
template <int Least, int Most = std::numeric_limits<int>::max()>
bool within(const int& value) {
    return value >= Least && value <= Most;
}

// Looks at the length alone; the elements may hold anything. T follows from the list, so the same
// check serves lists of int and of bool.
template <int Count, class T>
bool sized(const std::vector<T>& list) {
    return std::ssize(list) == Count;
}

// One to twelve decimal digits, without sign or blank. heartPeriodStart() hands such text to
// std::stoll, which throws if it finds no number.
bool timeStamp(const std::string& text);
// Exactly three parts, none negative, with the stars at most kMaxStars.
bool levelRecord(const LevelRecord& record);
// One level for each pet, from 1 to kMaxPetLevel, so a pet id can index the list directly.
bool petLevels(const std::vector<int>& levels);
bool upgradePrices(const std::vector<int>& prices);

}  // namespace valid_if

// The base is constructed before the fields, so each field can be given *this as its owner.
struct GlobalDataItem : DataItem {
    GlobalDataItem() : DataItem(DataItemKeys::global_data_global_item) {}

    SavedValue<bool> isMusicOn{*this, "isMusicOn"};
    SavedValue<bool> isSoundOn{*this, "isSoundOn"};
    SavedValue<bool> isRated{*this, "isRated"};
    SavedValue<int> coin_count{*this, "coin_count", valid_if::within<0>};
    /// The highest level won.
    SavedValue<int> level_num{*this, "level_num", valid_if::within<0, kLevelCount>};
    // setHeartNum() clamps to these same limits, so what it stores passes this check.
    SavedValue<int> heart_num{*this, "heart_num", valid_if::within<0, kMaxLives>};
    // The five booster stocks. Change them through GameDataManager, which also refreshes the
    // copies in PropertyData; a direct write would leave those stale.
    SavedValue<int> property_num_one{*this, "property_num_one", valid_if::within<0>};
    SavedValue<int> property_num_nine{*this, "property_num_nine", valid_if::within<0>};
    SavedValue<int> property_num_h{*this, "property_num_h", valid_if::within<0>};
    SavedValue<int> property_num_v{*this, "property_num_v", valid_if::within<0>};
    SavedValue<int> property_ref{*this, "property_ref", valid_if::within<0>};
    /// When the lives began to refill, in Unix seconds; "0" while they are full.
    SavedValue<std::string> heart_time{*this, "heart_time", valid_if::timeStamp};
    SavedList<int> level_target{*this, "level_target"};
    /// At index level - 1. A damaged record counts as a level won without stars.
    SavedList<LevelRecord> level_infos{*this, "level_infos", nullptr, {valid_if::levelRecord, {0, 0, 0}}};

    // An element changed in place, or a record appended, is not written until its list is saved,
    // which these do.
    void Set_level_target() const { level_target.save(); }
    void Set_level_infos() const { level_infos.save(); }
};

struct PetsDataItem : DataItem {
    PetsDataItem() : DataItem(DataItemKeys::Pets_Data_PetsDatas) {}

    // kNoPet is the lowest value accepted, so having no pet chosen is a valid state and must be
    // tested for before the id is used as an index.
    SavedValue<int> currentPetId{*this, "currentPetId", valid_if::within<kNoPet, kPetCount - 1>};
    SavedList<int> petUpdateLvNeedCoin{*this, "petUpdateLvNeedCoin", valid_if::upgradePrices};
    SavedList<int> allPetsLv{*this, "allPetsLv", valid_if::petLevels};
    // By pet id, 1 once BuyPets() has run for it. Only the length is checked.
    SavedList<int> petUnlockOrNot{*this, "petUnlockOrNot", valid_if::sized<kPetCount>};
    SavedList<int> Skills{*this, "Skills"};
    // By pet id; FirstTakePetValue() sets the entry to 1.
    SavedList<int> FirstTakePet{*this, "FirstTakePet", valid_if::sized<kPetCount>};

    void Set_petUpdateLvNeedCoin() const { petUpdateLvNeedCoin.save(); }
    void Set_allPetsLv() const { allPetsLv.save(); }
    void Set_petUnlockOrNot() const { petUnlockOrNot.save(); }
    void Set_Skills() const { Skills.save(); }
    void Set_FirstTakePet() const { FirstTakePet.save(); }
};

struct GuideDataItem : DataItem {
    GuideDataItem() : DataItem(DataItemKeys::Guide_Data_GuideDatas) {}

    // The three flags and guide_level are mirrored in Guidedata, so change them through the
    // manager's Change methods.
    SavedValue<bool> guide_select_cookit{*this, "guide_select_cookit"};
    SavedValue<bool> guide_select_snow{*this, "guide_select_snow"};
    SavedValue<bool> guide_select_spin{*this, "guide_select_spin"};
    /// The highest level index whose tutorial is done.
    SavedValue<int> guide_level{*this, "guide_level", valid_if::within<-1>};
};

struct MissionDataItem : DataItem {
    MissionDataItem() : DataItem(DataItemKeys::Mission_data_Get_Mission_Reward) {}

    // By mission, 1 once GetMission() has recorded the reward as taken.
    SavedList<int> GetMissionReward{*this, "GetMissionReward", valid_if::sized<kMissionCount>};
    // Despite the name, 1 means unlocked.
    SavedList<int> MissionLockOrNot{*this, "MissionLockOrNot", valid_if::sized<kMissionCount>};

    void Set_GetMissionReward() const { GetMissionReward.save(); }
    void Set_MissionLockOrNot() const { MissionLockOrNot.save(); }
};

struct DailyRewardDataItem : DataItem {
    DailyRewardDataItem() : DataItem(DataItemKeys::dailyreward_default_daily_rewardData) {}

    /// The day of the year of the last claim.
    SavedValue<int> day{*this, "day", valid_if::within<0, 366>};
    /// Claims in the current run of days.
    SavedValue<int> days{*this, "days", valid_if::within<0, kRewardDays>};
    // Belongs with `day`, as a day of the year comes round again every year.
    SavedValue<int> year{*this, "year", valid_if::within<0, 9999>};
    // GetDayReward() and SetDayReward() use their argument as the index unchanged, so their days
    // run from 0 to kRewardDays - 1.
    SavedList<bool> isReward{*this, "isReward", valid_if::sized<kRewardDays>};

    void Set_isReward() const { isReward.save(); }
};

}  // namespace crumb
