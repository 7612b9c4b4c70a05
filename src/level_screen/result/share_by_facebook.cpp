/*
 * Builds an invitation from the share address, the application id and the level number plus one,
 * so level 7 is announced as stage 8, and hands it to the platform's share call.
 */
#include "level_screen/result/share_by_facebook.h"

#include <fmt/format.h>

#include "platform/share/share.h"
#include "platform/system/settings.h"
#include "player_data/game_data.h"
#include "player_data/game_data_manager.h"

namespace crumb {

void ShareByFaceBook::ShareButton() {
    shareText(
        "Share to Friends",
        fmt::format("I found a Cool Match Game,the link is {}{} , I was on {} Stage. Wish play with you.Come join me!",
                    GameData::googleShareUrl, settings().applicationId, playerData().getLevelNumber() + 1));
}

}  // namespace crumb
