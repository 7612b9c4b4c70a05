/*
 * Slows the game while it is paused, reads the reminder setting, and builds the store link and the
 * message that shares it.
 */
#include "map_scene/menu_habits.h"

#include <fmt/format.h>

#include "platform/core/game_time.h"
#include "platform/share/share.h"
#include "platform/storage/prefs.h"
#include "platform/system/settings.h"
#include "player_data/game_data.h"

namespace crumb {

bool reminderIsOn() {
    return Prefs::getInt(kReminderKey) != 0;
}

void restWhilePaused(bool paused) {
    // Resuming sets the scale to 1, whatever it was before the pause.
    gameTime().scale = paused ? 0 : 1;
    gameTime().targetFrameRate = paused ? 1 : kMenuFrameRate;
}

std::string storePageUrl() {
    // Joined without a separator, so googleShareUrl has to end just where the application id
    // begins.
    return GameData::googleShareUrl + settings().applicationId;
}

void shareProgress(int level) {
    shareText(
        "Share to Friends",
        fmt::format("I found a Cool Match Game,the link is {} , I was on {} Stage. Wish play with you.Come join me!",
                    storePageUrl(), level));
}

}  // namespace crumb
