// The game's two reminders: the daily reward, and the lives being full again.
#pragma once

#include <cstdint>

#include "platform/scene/lasting_service.h"

namespace crumb {

class NotificationController final : public LastingService<NotificationController> {
public:
    static constexpr const char* kTypeName = "NotificationController";
    /// Preference key: 1 while a daily reminder is scheduled.
    static constexpr const char* kHasDailyReminderKey = "HasDailyRewardNotifi";

    static inline Ref<NotificationController>& main = Instance;

    /// Every day from tomorrow on, in place of any such reminder that is pending.
    void DailyRewardNotification();
    void CancelDailyReward();
    /// In place of the previous one.
    void HeartFullNitificotion(std::int64_t second);
    void CanelHeart();
    void CancelAll();

protected:
    void onStart() override { start(deliverWhenDue()); }

private:
    static Routine deliverWhenDue();
};

inline NotificationController& notifications() {
    return NotificationController::provide();
}

}  // namespace crumb
