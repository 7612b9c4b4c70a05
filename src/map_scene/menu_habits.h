// What the start menu and the map both do: rest while minimised, and point friends to the game.
#pragma once

#include <string>

namespace crumb {

inline constexpr int kMenuFrameRate = 45;

/// Preference key: 1 when the player wants the daily reminder.
inline constexpr const char* kReminderKey = "notificationIsClicked";
/// Off until the player ticks it, as the daily reward's checkbox shows a new save.
bool reminderIsOn();
/// Preference key: the local clock's ticks at the first run, from which the missions' days are counted.
inline constexpr const char* kFirstRunKey = "MissionData";

/// Stops game time and slows to a frame a second while the application is paused.
void restWhilePaused(bool paused);

std::string storePageUrl();
void shareProgress(int level);

}  // namespace crumb
