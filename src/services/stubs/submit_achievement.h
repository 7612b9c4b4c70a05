// Where a phone's achievements and leaderboards would plug in. There is no such service here, so nothing is submitted.
#pragma once

#include "platform/scene/singleton.h"

namespace crumb {

class SubmitAchievement final : public Singleton<SubmitAchievement> {
public:
    static constexpr const char* kTypeName = "SubmitAchievement";

    /// After every win.
    void Leaderboards() {}

    void submitLevelNumber() {}
    void submitStarsNumber() {}
    void submitLevelStar() {}
    void submitBeatDragonTimes() {}
    void submitLastStepCompleteLevel() {}
    void submitPassLevelUseTenStep() {}
    void submitPassFiveLevel(int /*times*/) {}
    void submitAllAchievementData() {}
};

}  // namespace crumb
