// The rules of the seven cookie missions: one is offered each day, and an open one gives a day to pass its level.
#pragma once

#include <cstdint>

#include "map_scene/rewards/prize.h"

namespace crumb {

inline constexpr std::array<Bundle, kMissionCount> kMissionRewards{{
    {prize::coins(1000), prize::oneCell(1)},
    {prize::coins(1000), prize::refresh(1)},
    {prize::coins(1500), prize::area(1)},
    {prize::coins(2000), prize::row(1)},
    {prize::coins(1500), prize::area(1)},
    {prize::coins(2000), prize::refresh(2)},
    {prize::coins(2500), prize::column(1)},
}};

/// A view of one mission in the save.
struct Mission {
    int number = 0;

    bool exists() const { return number >= 0 && number < kMissionCount; }
    int level() const { return GameData::MissionLockNeedLevel.at(number); }
    int price() const { return GameData::UnlockMissionCoin.at(number); }
    bool offered() const { return GameData::MissionStartOrNot.at(number) == 1; }
    bool unlocked() const { return GameData::MissionLockOrNot[number] == 1; }
    bool levelPassed() const { return level() < playerData().getCurrentLevelNum(); }
    bool claimed() const { return GameData::GetMissionReward[number] == 1; }

    /// Takes the price, which the caller has checked.
    void buy() const;
    /// Pays only a mission that is open, passed and not yet paid.
    void claim() const;

    /// Starts the countdown, unless it was started before.
    void startCountdown() const;
    /// Of a countdown that has been started; 0 or less once it has run out.
    std::int64_t secondsLeft() const;
    void expire() const;
};

/// Offers the missions whose day has come, counted from the game's first run, and opens today's.
void offerMissions(int secondsADay);

/// 3661 seconds are "1:1:1".
std::string countdownText(std::int64_t seconds);

}  // namespace crumb
