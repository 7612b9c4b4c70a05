/*
 * Plays whole rounds of the game against a loopback server whose answers are malformed, cut off,
 * oversized, refused or withheld, and checks that nothing stored has changed. One shared round,
 * useEveryService, walks through all the places that contact the server. The fixture runs it once
 * before any answer is set up, so files and preferences that a plain round leaves behind already
 * belong to the baseline. The tests then take snapshots of preferences and files, repeat the round
 * with each bad answer and compare.
 */
#include <set>
#include <thread>

#include "platform/input/input.h"
#include "player_data/game_data_manager.h"
#include "services/online_game.h"
#include "services/promotion/cross_promo_controller.h"

namespace crumb {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using Manner = Reply::Manner;

class HostileServer : public OnlineGame {
protected:
    static Reply listWithIcon(const std::string& icon) {
        return {R"({"Version": 1, "games": [{"name": "a", "pkg": "a", "icon": ")" + icon + R"("}]})"};
    }

    /// Leaves out the preferences that only say where a cache stands.
    static Prefs::Values progress() {
        Prefs::Values values = Prefs::all();
        // All other preferences stay in the comparison, so a key that a service newly writes fails
        // the test too.
        for (const char* key : {"UpdateAdsFullDay", "UpdateAdsMoreTime", "AdsFullIndex"}) values.erase(key);
        return values;
    }

    std::set<fs::path> files() const {
        // The default-constructed iterator marks the end. The set sorts the paths, because
        // directory order is unspecified; contents are not compared.
        return {fs::recursive_directory_iterator{game->dataFolder()}, fs::recursive_directory_iterator{}};
    }

    /// Everything that asks the server: the promotion, the more-apps page and a sync.
    void useEveryService() {
        game->restart();
        game->loadScene("LoadScene");
        game->wait(0.5F);
        // Either one would mean that a bad list had been accepted.
        EXPECT_FALSE(CrossPromoController::AdLoaded || game->shown("ShowMoreApp"));
        game->loadScene("map");
        game->script("tap ShowFriendPanel\ntap LoginFacebook\n");
        finishLogin();
        game->until("LoginFullPanel");
    }

    void SetUp() override {
        // Gives the player something to lose, so that a record taken over from the server would
        // show.
        playerData().addConin_Count(900);
        useEveryService();
    }
};

TEST_F(HostileServer, BadAnswersChangeNothingAndWriteNothing) {
    const std::string goodRecord = found("9", "1,1,1,1,1,1", "333333330").body;
    // The first four bodies are valid, which leaves the status or the cut as the sole reason to
    // refuse them. The two padded with 5,000,000 spaces are still valid JSON, so there it is the
    // size. The last five are well-formed lists whose icon names try to reach outside the picture
    // folder or pass for another file.
    const std::vector<Reply> answers{
        {goodRecord, 404},
        {listOf(1, "ab").body, 500},
        {goodRecord, 200, Manner::CutOff},
        {listOf(1, "ab").body, 200, Manner::CutOff},
        {""},
        {"<html>\xff"},
        {"[1, 2]"},
        {std::string(30000, '[') + std::string(30000, ']')},
        {R"({"data": [], "Version": 1, "games": []})"},
        {R"({"data": "x", "Version": "1", "games": {}})"},
        {R"({"data": [7], "Version": 1, "games": [{"name": 1, "icon": [], "pkg": null}]})"},
        {goodRecord + std::string(5'000'000, ' ')},
        {listOf(1, "ab").body + std::string(5'000'000, ' ')},
        listWithIcon("../save.db"),
        listWithIcon("save.db"),
        listWithIcon("../up.png"),
        listWithIcon(game->dataFolder() / "absolute.png"),
        listWithIcon("x.db\\u0000.png"),
    };
    const auto progressBefore = progress();
    const auto filesBefore = files();
    // These pictures are good, so a stray file could come only from the icon's name.
    server.on("GET /image/", {pngOfSize(8, 8)});
    for (const Reply& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 100));
        for (const char* start : {"GET /gdata", "GET /promo", "GET /more"}) server.on(start, answer);
        useEveryService();
        EXPECT_EQ(progress(), progressBefore);
        EXPECT_EQ(files(), filesBefore);
    }
}

TEST_F(HostileServer, WhatIsNoPictureIsNotKept) {
    const std::string png = pngOfSize(64, 64);
    const auto progressBefore = progress();
    server.on("GET /promo", listOf(1, "ab"));
    server.on("GET /more", listOf(1, "ab"));
    // The third picture is whole and valid, and only its dimensions speak against it; the fourth
    // is a good picture with a long tail.
    for (const std::string& bytes : {std::string{"<svg/>"}, png.substr(0, png.size() / 2), pngOfSize(2100, 2100),
                                     png + std::string(5'000'000, ' ')}) {
        server.on("GET /image/", {bytes});
        useEveryService();
        EXPECT_THAT(cachedPictures(), IsEmpty());
        EXPECT_EQ(progress(), progressBefore);
    }
}

/// Were anything to wait for the server, this would hang: the server answers only when the test is over.
TEST_F(HostileServer, OneThatNeverAnswersHoldsUpNeitherFramesNorQuitting) {
    const auto progressBefore = progress();
    // Clears away the requests of SetUp's round, so that the loop below waits for the one this
    // login sends.
    server.takeLines();
    server.on("GET /", {.manner = Manner::Silent});
    game->tap("LoginFacebook");
    finishLogin();
    while (server.requests().empty()) std::this_thread::yield();
    // Unlike headless frames, the window's do not wait for open requests.
    const auto playASecond = [] {
        // 45 frames of 1/45 second make one second of play.
        for (int i = 0; i < 45; ++i) App::frame(1.F / 45);
    };
    playASecond();
    EXPECT_TRUE(game->shown("FBLoadingPanel"));
    input().feedBack();
    playASecond();
    EXPECT_FALSE(game->shown("FBLoadingPanel"));

    // Opens a second request while the login's is still unanswered, so the restart below happens
    // with both pending.
    world().loadScene("LoadScene");
    while (server.requests().size() < 2) playASecond();
    game->restart();
    EXPECT_EQ(progress(), progressBefore);
}

}  // namespace
}  // namespace crumb
