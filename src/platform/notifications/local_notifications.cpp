/*
 * Keeps a list of timed messages in memory and in a JSON file. The public methods that touch the
 * pending list call load() first, which reads the file only once, and changes are written back
 * through save(). deliverDue() has takeDue() pick what has fallen due, then shows it and records
 * it.
 */
#include "platform/notifications/local_notifications.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/notifications/desktop_notice.h"
#include "platform/system/data_folder.h"
#include "platform/system/wall_clock.h"

namespace crumb {

// The field names are the keys in the file, and each must be there when it is read: renaming a
// field makes load() reject older files.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, title, message, icon, sound, repeatSeconds, id, dueAt)

namespace {

/// Some thirty thousand years of seconds, far from the ends of the type, so that times can be added.
constexpr std::int64_t kFarFuture = std::int64_t{1} << 40;

bool hasSaneTimes(const Notification& notification) {
    return std::min(notification.dueAt, notification.repeatSeconds) >= 0 &&
           std::max(notification.dueAt, notification.repeatSeconds) < kFarFuture;
}

}  // namespace

int LocalNotifications::schedule(Notification notification, std::int64_t delaySeconds) {
    load();
    // Counts up from 1 and starts again at 1 after the largest int, or if the file held a number
    // below 1.
    lastId_ = lastId_ > 0 && lastId_ < std::numeric_limits<int>::max() ? lastId_ + 1 : 1;
    notification.id = lastId_;
    const std::int64_t now = std::clamp<std::int64_t>(WallClock::unixSeconds(), 0, kFarFuture);
    // Both parts are clamped, so the sum cannot overflow, and the result stays below the limit
    // that hasSaneTimes() checks at the next load.
    notification.dueAt = std::min(now + std::clamp<std::int64_t>(delaySeconds, 0, kFarFuture), kFarFuture - 1);
    pending_.push_back(std::move(notification));
    save();
    return lastId_;
}

void LocalNotifications::cancel(int id) {
    load();
    if (std::erase_if(pending_, [id](const Notification& pending) { return pending.id == id; }) > 0) save();
}

void LocalNotifications::cancelAll() {
    load();
    pending_.clear();
    save();
}

const std::vector<Notification>& LocalNotifications::pending() {
    load();
    return pending_;
}

void LocalNotifications::deliverDue() {
    load();
    for (Notification& due : takeDue()) {
        showOnDesktop(due);
        delivered_.push_back(std::move(due));
    }
}

std::vector<Notification> LocalNotifications::takeDue() {
    const std::int64_t now = WallClock::unixSeconds();
    std::vector<Notification> due;
    for (Notification& notification : pending_) {
        if (notification.dueAt > now) continue;
        due.push_back(notification);
        const std::int64_t period = notification.repeatSeconds;
        // Skips missed turns and keeps the rhythm: due at 100 with a period of 60, at 250 it moves
        // by 3 periods to 280. The result is always later than now, so the erasing below takes
        // only what does not repeat.
        if (period > 0) notification.dueAt += ((now - notification.dueAt) / period + 1) * period;
    }
    std::erase_if(pending_, [now](const Notification& notification) { return notification.dueAt <= now; });
    if (!due.empty()) save();
    return due;
}

void LocalNotifications::load() {
    if (std::exchange(loaded_, true)) return;
    const auto text = DataFolder::read(kFile);
    if (!text) return;
    try {
        const auto document = nlohmann::json::parse(*text);
        lastId_ = document.at("lastId");
        // Assigned only once the whole list has been read, so one bad entry drops them all, while
        // lastId_ is kept and ids go on from it.
        pending_ = document.at("pending").get<std::vector<Notification>>();
    } catch (const nlohmann::json::exception&) {
        logWarning("{} is damaged; its notifications are forgotten", kFile);
    }
    std::erase_if(pending_, std::not_fn(hasSaneTimes));
    // What fell due while the game was closed would only call in a player who has just come.
    takeDue();
}

void LocalNotifications::save() const {
    if (DataFolder::path().empty()) return;
    DataFolder::write(kFile, nlohmann::json{{"lastId", lastId_}, {"pending", pending_}}.dump(4));
}

}  // namespace crumb
