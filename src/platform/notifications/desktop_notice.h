// The way to the desktop's notification service.
#pragma once

#include <string>
#include <vector>

#include "platform/notifications/local_notifications.h"

namespace crumb {

/// The program and its arguments. They are passed as they are; no shell sees them.
std::vector<std::string> desktopNoticeCommand(const Notification& notification);

/// Runs that command without waiting for it. Does nothing while the game has no window.
void showOnDesktop(const Notification& notification);

}  // namespace crumb
