// The state and the small tables of the menus and the map: level records, missions, panel flags, names.
#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/data_store/shared_list.h"
#include "player_data/game_limits.h"
#include "player_data/holder.h"
#include "player_data/level_record.h"

namespace crumb {

struct GameData {
    // Mirrors of the save, and its very lists: change them through `playerData()`.
    static inline bool Music_state = false;
    static inline bool Sound_state = false;
    static inline SharedList<LevelRecord> level_infos;  ///< At index level - 1.
    static inline SharedList<int> GetMissionReward;     ///< 1 when taken.
    static inline SharedList<int> MissionLockOrNot;     ///< 1 when unlocked.

    /// 1 once the mission's day has come. Never saved.
    static inline std::array<int, kMissionCount> MissionStartOrNot{};
    static constexpr std::array<int, kMissionCount> UnlockMissionCoin{1000, 1000, 1000, 1200, 1400, 1400, 2000};
    /// The level to pass before the reward can be claimed.
    static constexpr std::array<int, kMissionCount> MissionLockNeedLevel{10, 20, 30, 39, 47, 54, 59};

    /// The map checks the daily reward when it opens.
    static inline bool rewardPanel = false;
    static inline bool isPanelOpen = false;
    /// The promotion window may still be shown in this run.
    static inline bool isFirstLoadGame = true;
    /// The pet advert shows a random pet when it next opens.
    static inline bool petAds = false;
    /// Every level is open.
    static inline bool IsTest = false;
    /// The level in focus on the map.
    static inline int current_lv = 0;
    static inline int current_exit_animation = 0;
    /// How often the level just won has been won.
    static inline int LevelPlayTime = 0;
    /// The screen's safe area.
    static inline Rect SaveArea;

    static constexpr std::array<const char*, kPetCount> PetName{"Ernest", "Gavin",  "Felix", "Ramya", "Luther", "Posy",
                                                                "Ivan",   "Orenda", "Nissa", "Tesia", "Hubery"};

    /// Followed by the application's identifier.
    static constexpr const char* googleShareUrl = "https://play.google.com/store/apps/details?id=";
    static constexpr const char* videoAdsVideoZoneId = "defaultZone";
    static constexpr const char* videoAdsRewardedVideoZoneId = "rewardedVideoZone";

    /// The tag of the windows that services lay over a scene.
    static constexpr const char* kScreenUiTag = "ScreenUI";
    /// The pointer is over one of those.
    static bool IsMouseOverScreenUI();

private:
    static inline const ResetFields<Music_state, Sound_state, level_infos, GetMissionReward, MissionLockOrNot,
                                    MissionStartOrNot, rewardPanel, isPanelOpen, isFirstLoadGame, IsTest, current_lv,
                                    current_exit_animation, LevelPlayTime, SaveArea, petAds>
        reset_;
};

}  // namespace crumb
