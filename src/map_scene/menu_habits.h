// What the start menu and the map both do: rest while minimised, and point friends to the game.
#pragma once

#include <string>

namespace crumb {

inline constexpr int kMenuFrameRate = 45;

/// Stops game time and slows to a frame a second while the application is paused.
void restWhilePaused(bool paused);

std::string storePageUrl();
void shareProgress(int level);

}  // namespace crumb
