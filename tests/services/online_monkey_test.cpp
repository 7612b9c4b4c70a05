/*
 * Lets a random player loose in the windows that depend on a server, to see that it finds its way
 * back from them to the menu with the progress intact. Each outing starts on an empty device,
 * passes through the promotion, the more-apps page and the login, and plays at random in each.
 * Footprints are shared by all outings, so the closing check covers the popups met in any of them.
 */
#include "playtest/journeys/audit.h"
#include "playtest/journeys/monkey.h"
#include "playtest/journeys/wayfinding.h"
#include "services/online_game.h"

namespace crumb {
namespace {

using OnlineMonkey = OnlineGame;

TEST_F(OnlineMonkey, FindsItsWayOutOfEveryWindowThatNeedsAServer) {
    server.on("GET /promo", listOf(1, "ab"));
    server.on("GET /more", listOf(1, "abcdefg"));
    server.on("GET /image/", {pngOfSize(8, 8)});
    server.on("POST /gdata", {"{}"});
    Footprints footprints;
    for (int outing = 0; outing < 8; ++outing) {
        SCOPED_TRACE(outing);
        // Even outings find no record and end in the reward panel; odd ones find a saved game.
        server.on("GET /gdata", outing % 2 == 0 ? Reply{R"({"data": null})"} : found(9, "900,1,1,1,1,1", "321012330"));
        newDevice();
        // The outing's number is the seed, so a failing outing can be played again.
        Monkey monkey{*game, static_cast<std::uint64_t>(outing), footprints};
        const auto frolic = [&] {
            for (int antic = 0; antic < 25; ++antic) monkey.act();
            // The last antic may have left a finger down, which would disturb the walk to the
            // menu.
            monkey.liftFinger();
            walkToMenu(*game);
            auditProgress();
        };
        // The promotion keeps out of the very first launch.
        walkToMenu(*game);
        game->restart();
        settings().ads = outing % 3 == 0 ? "local" : "off";
        game->until("PromoWindow");
        frolic();
        game->tap("ShowMoreApp");
        frolic();
        walkToMap(*game);
        signIn();
        game->until(outing % 2 == 0 ? "FBRewardPanel" : "FBLoadingPanel");
        frolic();
    }
    for (const char* popup : {"PromoWindow", "MoreAppsPanel", "FBLoadingPanel", "FriendListFullPanel"}) {
        EXPECT_GT(footprints.popups[popup], 0) << popup;
    }
}

TEST_F(OnlineMonkey, TakesTheServersNamesForNamesAndNotForCounts) {
    // The name reads like the smallest 32-bit integer, so a glance that took any number on screen
    // for a count would find a negative one.
    const std::string named = R"({"Version": 1, "games": [{"icon": "a.png", "name": "-2147483648", "pkg": "a"}]})";
    server.on("GET /promo", {named});
    server.on("GET /more", {named});
    server.on("GET /image/", {pngOfSize(8, 8)});
    walkToMenu(*game);
    game->restart();
    game->until("PromoWindow");
    EXPECT_EQ(game->textOf("gameTitle"), "-2147483648");
    Footprints footprints;
    Monkey monkey{*game, 1, footprints};
    EXPECT_NO_THROW(monkey.glance());
    game->back();
    game->tap("ShowMoreApp");
    game->wait(1);
    EXPECT_NO_THROW(monkey.glance());
}

}  // namespace
}  // namespace crumb
