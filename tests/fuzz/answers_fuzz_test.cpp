/*
 * Runs damaged server answers through three readers: the stored player record, the list of
 * promoted games and the Facebook user. The fuzzer calls read for an input, which counts as
 * accepted if at least one reader took it. At intervals an accepted one goes to serve, where the
 * test server gives it to a running game. There a monkey plays before and after signing in, and
 * the progress is audited.
 */
#include "fuzz/fuzzer.h"
#include "player_data/game_data_manager.h"
#include "playtest/journeys/audit.h"
#include "playtest/journeys/monkey.h"
#include "playtest/journeys/wayfinding.h"
#include "services/cloud_save/user_profile.h"
#include "services/online_game.h"
#include "services/promotion/app_descriptor.h"

namespace crumb {
namespace {

/// Every answer goes to every reader, as a confused server might send it.
class FuzzOnline : public OnlineGame {
protected:
    static bool restores(const std::string& body) {
        const auto record = ReadAnswer::parse(body).record;
        if (!record || !record->level()) return false;
        playerData().setLevelNum(0);
        const auto before = Prefs::all();
        const bool restored = record->restore(kRecordName);
        if (restored) auditProgress();
        // A refused record must leave the stored values just as they were; the snapshot is taken
        // after the level number is set, so that this change does not count.
        EXPECT_TRUE(restored || Prefs::all() == before);
        return restored;
    }

    static bool listsGames(const std::string& body) {
        std::string reason;
        const auto list = AppDescriptor::parse(body, reason);
        EXPECT_EQ(reason.empty(), list.has_value());
        if (!list) return false;
        EXPECT_GT(list->AppsCount(), 0);
        for (const AppItem& item : list->Items) EXPECT_TRUE(DataFolder::isUsableName(item.IconUrl)) << item.IconUrl;
        return true;
    }

    static bool namesAUser(const std::string& body) {
        // With exceptions turned off, text that is not JSON becomes a discarded value, and the
        // user must cope with that too.
        const FacebookUserInfo user{nlohmann::json::parse(body, nullptr, false)};
        return !user.Name().empty() && !user.GetProfileUrl(FacebookProfileImageSize::square).empty();
    }

    static bool read(const std::string& body) {
        // Three calls joined by || would stop at the first success and leave the later readers
        // untried.
        const std::array taken{restores(body), listsGames(body), namesAUser(body)};
        return std::ranges::count(taken, true) > 0;
    }

    void serve(const std::string& body) {
        for (const char* start : {"GET /gdata", "GET /promo", "GET /more"}) server.on(start, {body});
        newDevice();
        game->loadScene("LoadScene");
        game->wait(1);
        // The size as the seed makes a replayed body bring the same antics.
        frolic(body.size());
        walkToMenu(*game);
        walkToMap(*game);
        signIn();
        frolic(body.size());
        auditProgress();
        newDevice();
    }

    void frolic(std::uint64_t seed) {
        Monkey monkey{*game, seed, footprints};
        for (int antic = 0; antic < 15; ++antic) monkey.act();
        monkey.liftFinger();
    }

    Footprints footprints;
};

TEST_F(FuzzOnline, JsonAnswer) {
    server.on("GET /image/", {pngOfSize(8, 8)});
    fuzz({.goodInputs = {found("9", "100,1,2,3,4,5", "321012330").body,
                         found(271, "0,0,0,0,0,0", std::string(270, '3') + "0").body, listOf(1, "a").body,
                         listOf(20, "abc").body,
                         R"({"id":42,"name":"Ann Bell","first_name":"Ann","picture":{"data":{"url":"http://a/b"}}})"},
          .read = read,
          .play = [this](const std::string& body) { serve(body); },
          .inputsPerPlay = 3000});
}

}  // namespace
}  // namespace crumb
