/*
 * Schedules the two reminders, saves their ids in the preferences for later cancelling, and runs a
 * routine that hands out due notifications while the service lives. Scheduling goes through one
 * helper that first cancels pending notifications with the same title, so each reminder is pending
 * at most once.
 */
#include "services/notifications/notification_controller.h"

#include "platform/core/log.h"
#include "platform/notifications/local_notifications.h"
#include "platform/storage/prefs.h"

namespace crumb {
namespace {

constexpr const char* kDailyReminderIdKey = "DailyRewardNotificationID";
constexpr const char* kLivesFullIdKey = "HeartNotisId";
constexpr int kSecondsPerDay = 86400;

// The title identifies the reminder, so it must differ from the other one's. If it is changed,
// reminders already pending under the old title are no longer replaced.
Notification dailyReminder() {
    return {.title = "Daily Reward",
            .message = "You have received a free gift, login and get it now!",
            .icon = "mail-unread",
            .sound = false,
            .repeatSeconds = kSecondsPerDay};
}

Notification livesFull() {
    return {.title = "Heart", .message = "Your life is full, play game now!", .icon = "emblem-favorite"};
}

/// Goes by the title, not the saved id: erasing the progress takes the ids with it and leaves the notifications.
int scheduleInPlaceOfOthers(const Notification& notification, std::int64_t delaySeconds) {
    // A copy of the list, so cancelling does not disturb the loop.
    const std::vector<Notification> pending = localNotifications().pending();
    for (const Notification& other : pending) {
        if (other.title == notification.title) localNotifications().cancel(other.id);
    }
    return localNotifications().schedule(notification, delaySeconds);
}

}  // namespace

void NotificationController::DailyRewardNotification() {
    // The first delay equals the repeat interval, so the first reminder comes a full day from now.
    Prefs::setInt(kDailyReminderIdKey, scheduleInPlaceOfOthers(dailyReminder(), kSecondsPerDay));
    Prefs::setInt(kHasDailyReminderKey, 1);
}

void NotificationController::CancelDailyReward() {
    // Without the flag the saved id may be missing or out of date, so nothing is cancelled by it.
    if (Prefs::getInt(kHasDailyReminderKey) != 1) return;
    Prefs::setInt(kHasDailyReminderKey, 0);
    localNotifications().cancel(Prefs::getInt(kDailyReminderIdKey));
}

void NotificationController::HeartFullNitificotion(std::int64_t second) {
    logInfo("second = {}", second);
    // `second` is a delay from now, not a time of day: 1800 means in half an hour.
    Prefs::setInt(kLivesFullIdKey, scheduleInPlaceOfOthers(livesFull(), second));
}

void NotificationController::CanelHeart() {
    localNotifications().cancel(Prefs::getInt(kLivesFullIdKey));
}

void NotificationController::CancelAll() {
    localNotifications().cancelAll();
    // The saved ids stay behind, but with the flag at 0 CancelDailyReward() no longer uses its
    // one.
    Prefs::setInt(kHasDailyReminderKey, 0);
}

Routine NotificationController::deliverWhenDue() {
    while (true) {
        // Checked about once a second, so a notification can come up to about a second late.
        localNotifications().deliverDue();
        co_await realSeconds(1);
    }
}

}  // namespace crumb
