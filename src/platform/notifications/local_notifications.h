// Messages for later. They are kept in the data folder, so they outlive the process, and go to the desktop's
// notification service if they fall due while the game runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/process_state.h"

namespace crumb {

struct Notification {
    std::string title;
    std::string message;
    std::string icon;  ///< A name from the desktop's icon theme.
    bool sound = true;
    std::int64_t repeatSeconds = 0;  ///< 0 is once.

    // Given when it is scheduled.
    int id = 0;
    std::int64_t dueAt = 0;  ///< Unix seconds.
};

class LocalNotifications {
public:
    static constexpr const char* kFile = "notifications.json";

    /// Gives its id, which is never 0.
    int schedule(Notification notification, std::int64_t delaySeconds);
    void cancel(int id);
    void cancelAll();
    const std::vector<Notification>& pending();

    /// To be called now and then.
    void deliverDue();
    /// In this run, oldest first. Without a desktop this is all that comes of them.
    const std::vector<Notification>& delivered() const { return delivered_; }

private:
    void load();
    void save() const;
    /// Takes off the list what is due, or moves it on to its next time.
    std::vector<Notification> takeDue();

    std::vector<Notification> pending_;
    std::vector<Notification> delivered_;
    int lastId_ = 0;
    bool loaded_ = false;
};

inline LocalNotifications& localNotifications() {
    return processWide<LocalNotifications>();
}

}  // namespace crumb
