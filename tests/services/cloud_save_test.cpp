/*
 * Signs a player in against a local server and checks when the cloud record is created, restored,
 * updated, deleted or refused. A test sets the server's answer, opens the map with some levels
 * won, signs in, and waits for the panel that tells how it ended: the friend list on success, the
 * login panel on failure. The player's side is judged by comparing Prefs before and after, the
 * server's side by the request lines it received. The lines are taken away as they are read, so
 * each check covers only what came since the last one.
 */
#include <httplib.h>

#include <mutex>
#include <thread>

#include "map_scene/friends/facebook_friend_list.h"
#include "map_scene/level_map/button_sprite.h"
#include "player_data/game_data_manager.h"
#include "services/cloud_save/user_save_controller.h"
#include "services/online_game.h"

namespace crumb {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kRead = "GET /gdata/?key=H4VQ9LNC&name=F42%40org.crumbtrail.game.user";

class CloudSave : public OnlineGame {
protected:
    // Takes one digit of stars per level won, so "32" means two levels won and level 3 as the
    // current one. The progress is set before the map loads, so the map is built from it.
    void openMap(std::string_view starsOfLevelsWon = "") {
        playerData().SyncLevelData(starsOfLevelsWon);
        playerData().setLevelNum(static_cast<int>(starsOfLevelsWon.size()));
        game->loadScene("map");
        game->step(3);
        // Drops the requests made so far, so that a test sees only its own.
        server.takeLines();
    }

    static ButtonSprite& levelButton(int level) {
        return *world().find(std::to_string(level))->getInChildren<ButtonSprite>();
    }
};

TEST_F(CloudSave, OneDeviceCreatesTheRecordAndASecondIsRestoredFromIt) {
    server.on("GET /gdata", {R"({"data": null})"});
    server.on("POST /gdata", {});
    playerData().SyncData(1500, 2, 0, 1, 3, 0);
    openMap("32");
    signIn();
    game->until("FBRewardPanel");
    // Held as a copy, because its body is served again below as the record that the second device
    // finds.
    const ServedRequest created = server.requests().back();
    EXPECT_THAT(server.takeLines(), ElementsAre(kRead, "POST /gdata/?key=H4VQ9LNC"));
    EXPECT_EQ(created.contentType, "application/json");
    // The scores get a closing 0 for the current level, which is not won yet: "32" becomes "320".
    // The inventory keeps the argument order of SyncData.
    EXPECT_EQ(
        created.body,
        R"({"name":"F42@org.crumbtrail.game.user","password":"drum7","email":"player@example.org",)"
        R"("facebookID":"player","game":"","current_level":"3","inventory":"1500,2,0,1,3,0","level_score":"320"})");
    game->wait(2.1F);
    EXPECT_FALSE(game->shown("FBRewardPanel"));
    EXPECT_TRUE(game->shown("FriendListFullPanel"));
    EXPECT_EQ(Prefs::getInt("FirstLoginFb"), 1);

    newDevice();
    // What the first device wrote is given back word for word, so this checks that writing and
    // reading agree with each other.
    server.on("GET /gdata", {R"({"data": [)" + created.body + "]}"});
    openMap();
    EXPECT_EQ(levelButton(3).bg->sprite, levelButton(3).emptybg);
    signIn();
    game->until("synclbl");
    game->until("FriendListFullPanel");
    EXPECT_FALSE(game->shown("FBLoadingPanel"));
    EXPECT_EQ(levelButton(1).bg->sprite, levelButton(1).fullbg);
    EXPECT_EQ(levelButton(3).bg->sprite, levelButton(3).currentBg);
    // Three stars from level 1 and two from level 2.
    EXPECT_EQ(game->textOf("stars"), "5");

    game->restart();
    // After a restart the second device would write the very body it was restored from, so nothing
    // was lost on the way or left unsaved.
    EXPECT_EQ(UserProfile::ofThisDevice("F42@org.crumbtrail.game.user", 0).toJson(), created.body);
    EXPECT_EQ(Prefs::getInt("SnowTotalNumber"), 5);
}

TEST_F(CloudSave, ARestoreIsSavedInOneFrame) {
    server.on("GET /gdata", found("4", "900,1,2,3,4,5", "3210"));
    openMap();
    signIn();
    int savingFrames = 0;
    // The snapshot is renewed after each step, so a frame counts once if it changed any
    // preference. The panel is looked for before a step, so the frame that opens it is counted
    // too. If the restore were spread over several frames, a game ended in between would keep the
    // coins without the levels.
    for (Prefs::Values seen = Prefs::all(); !game->shown("FriendListFullPanel"); seen = Prefs::all()) {
        game->step();
        savingFrames += Prefs::all() != seen;
    }
    EXPECT_EQ(savingFrames, 1) << "coins, boosters, levels and stars are one deal";
    EXPECT_EQ(Prefs::getInt("SnowTotalNumber"), 6);
    EXPECT_EQ(playerData().getCurrentLevelNum(), 4);
}

TEST_F(CloudSave, ADeviceThatIsLevelOrAheadChangesNothing) {
    // Two wins put the device on level 3, the same as the record, and three put it on level 4. The
    // record has more stars and boosters in both cases, but the level alone decides, and nothing
    // is written to the server either.
    for (const char* won : {"11", "111"}) {
        newDevice();
        server.on("GET /gdata", found("3", "9,9,9,9,9,9", "330"));
        openMap(won);
        const Prefs::Values before = Prefs::all();
        signIn();
        game->until("FriendListFullPanel");
        EXPECT_EQ(Prefs::all(), before);
        EXPECT_THAT(server.takeLines(), ElementsAre(kRead));
    }
}

TEST_F(CloudSave, ARecordThatMakesNoSenseIsRefusedWhole) {
    // A record for level 9 needs six counts, none negative or too big for an int, and nine digits
    // from 0 to 3. Each entry breaks one such rule, or has a level that is too high or not a
    // number, or a field of the wrong JSON type. The device is on level 4, so a sound record for
    // level 9 would have been restored.
    const std::vector<Reply> records{
        found("9", "-1,0,0,0,0,0", "333333330"),
        found("9", "5,0,0,0,0,-2", "333333330"),
        found("9", "5,0,0,0,0", "333333330"),
        found("9", "5,0,0,x,0,0", "333333330"),
        found("9", "99999999999,0,0,0,0,0", "333333330"),
        found("9", "5,0,0,0,0,0", "333343330"),
        found("9", "5,0,0,0,0,0", "3333x3330"),
        found("9", "5,0,0,0,0,0", ""),
        found("9", "5,0,0,0,0,0", "330"),
        found("272", "5,0,0,0,0,0", std::string(272, '1')),
        found("nine", "5,0,0,0,0,0", "333333330"),
        found(json::array({9}), "5,0,0,0,0,0", "333333330"),
        found("9", 5, 333333330),
    };
    openMap("111");
    const Prefs::Values before = Prefs::all();
    for (const Reply& record : records) {
        SCOPED_TRACE(record.body);
        server.on("GET /gdata", record);
        signIn();
        game->until("LoginFullPanel");
        EXPECT_FALSE(game->shown("FBLoadingPanel"));
        EXPECT_EQ(Prefs::all(), before);
        // Leaves the login panel, so that the next round can sign in anew.
        game->back();
    }
}

TEST_F(CloudSave, AnotherPlayersRecordIsNeitherRestoredNorWrittenOver) {
    openMap("111");
    const Prefs::Values before = Prefs::all();
    // These include near misses: another case, something added at the end, and a shorter number.
    // The name must match in full, not by its beginning or regardless of case.
    for (const char* name : {"F99@org.crumbtrail.game.user", "x", "", "f42@org.crumbtrail.game.user",
                             "F42@org.crumbtrail.game.user.x", "F4@org.crumbtrail.game.user"}) {
        SCOPED_TRACE(name);
        server.on("GET /gdata", found("9", "10,0,0,0,0,0", "333333330", name));
        signIn();
        game->until("LoginFullPanel");
        EXPECT_FALSE(game->shown("FBLoadingPanel"));
        EXPECT_EQ(Prefs::all(), before);
        game->back();
        server.takeLines();
        // The update looks the record up first and stops when the name is not the player's, so
        // only the read is seen and no PUT.
        UserSaveController::Instance()->UpdateUserData();
        game->step(3);
        EXPECT_THAT(server.takeLines(), ElementsAre(kRead));
    }
}

TEST_F(CloudSave, PostUserDataRestoresNothingAndGetUserDataDoes) {
    server.on("GET /gdata", found("1", "0,0,0,0,0,0", "0"));
    openMap();
    signIn();
    game->until("FriendListFullPanel");

    // The record moves ahead only after the sign-in, which therefore had nothing to restore.
    // PostUserData fetches it into jsonRecover and leaves the player on level 1; the tap on
    // GetUserData is what applies it.
    server.on("GET /gdata", found("271", "77,0,0,0,0,0", std::string(270, '3') + "0"));
    game->the<FacebookFriendList>().PostUserData();
    game->wait(1);
    EXPECT_EQ(UserSaveController::Instance()->jsonRecover.value().level(), 271);
    EXPECT_EQ(playerData().getCurrentLevelNum(), 1);

    game->tap("GetUserData");
    game->wait(1);
    EXPECT_EQ(playerData().getCurrentLevelNum(), 271);
    EXPECT_EQ(Commondata::coin_count, 77);
}

// Unlike in the first test, no answer is set for the POST, so the lookup succeeds and the creation
// fails. FirstLoginFb must then stay unset.
TEST_F(CloudSave, ARefusedCreationClosesTheLoadingPanel) {
    server.on("GET /gdata", {R"({"data": null})"});
    openMap();
    signIn();
    game->until("LoginFullPanel");
    EXPECT_TRUE(game->showsText("could not be reached"));
    EXPECT_FALSE(Prefs::hasKey("FirstLoginFb"));
}

TEST_F(CloudSave, UpdateAndDeleteGoToTheRecordsIdAndLogNoSecret) {
    server.on("GET /gdata", found("9", "", ""));
    openMap("2");
    UserSaveController& cloud = *UserSaveController::Instance();
    cloud.UpdateUserData();
    cloud.Delete();
    game->step(3);
    EXPECT_THAT(server.takeLines(), testing::IsEmpty()) << "nobody is signed in, and no record is deletable";

    finishLogin();
    cloud.UpdateUserData();
    game->step(3);
    EXPECT_EQ(json::parse(server.requests().back().body)["level_score"], "20");
    // The deletion goes to the id from the settings, 5, and not to that of the player's record.
    // That one is 7/a, whose slash is encoded in the address so that it does not split the path.
    settings().deletableRecordId = "5";
    cloud.Delete();
    game->step();
    EXPECT_THAT(server.takeLines(),
                ElementsAre(kRead, "PUT /gdata/7%2Fa/?key=H4VQ9LNC", "DELETE /gdata/5/?key=H4VQ9LNC"));
    EXPECT_THAT(logged.text(), HasSubstr("id = 7/a"));
    // The requests carry both the password and the key, so the log may name the record but not
    // repeat what was sent.
    EXPECT_THAT(logged.text(), Not(testing::AnyOf(HasSubstr("drum7"), HasSubstr("H4VQ9LNC"))));
}

/// A second data server, where one is found when its address names no port.
class OnTheDefaultPort {
public:
    explicit OnTheDefaultPort(std::string answer) {
        // If the port is taken, no thread is started and listening() stays false, which lets the
        // test skip itself.
        if (!server_.bind_to_port("127.0.0.1", 5010)) return;
        // The answer is captured by value, because the handler outlives the constructor's
        // parameter. It runs on the server's threads, hence the lock around the list.
        server_.Get(".*", [this, answer](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock guard{lock_};
            targets_.push_back(request.target);
            response.set_content(answer, "text/plain");
        });
        // listen_after_bind blocks until the server stops, so it gets its own thread. The port was
        // bound before, on the constructor's thread, so its failure is known by then.
        listening_ = std::thread{[this] { server_.listen_after_bind(); }};
    }
    ~OnTheDefaultPort() {
        // Stopping comes first, as it makes the listening thread return; joining before it would
        // wait forever. The thread must be joined before the members go, since destroying a
        // joinable one ends the program.
        server_.stop();
        if (listening_.joinable()) listening_.join();
    }
    OnTheDefaultPort(const OnTheDefaultPort&) = delete;
    OnTheDefaultPort& operator=(const OnTheDefaultPort&) = delete;

    bool listening() const { return listening_.joinable(); }
    std::vector<std::string> targets() {
        // Gives a copy made under the lock, so the caller can read it while requests still arrive.
        const std::scoped_lock guard{lock_};
        return targets_;
    }

private:
    httplib::Server server_;
    std::thread listening_;
    std::mutex lock_;
    std::vector<std::string> targets_;
};

TEST_F(CloudSave, AnAddressWithoutAPortReachesTheServerOnItsDefaultOne) {
    OnTheDefaultPort fallback{found("1", "0,0,0,0,0,0", "0").body};
    if (!fallback.listening()) GTEST_SKIP() << "port 5010 is taken on this machine";
    openMap();
    // The request's target has no method in it, so "GET " is cut from the expected line.
    const std::string read = std::string{kRead}.substr(std::string_view{"GET "}.size());
    // With or without the closing slash the same target must arrive, so the slash is not doubled.
    for (const char* address : {"http://127.0.0.1", "http://127.0.0.1/"}) {
        SCOPED_TRACE(address);
        settings().dataServer = address;
        signIn();
        game->until("FriendListFullPanel");
        game->back();
    }
    EXPECT_THAT(fallback.targets(), ElementsAre(read, read));
    EXPECT_THAT(server.takeLines(), testing::IsEmpty());
}

}  // namespace
}  // namespace crumb
