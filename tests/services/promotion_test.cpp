/*
 * Checks how the game fetches, caches, rotates and shows the games promoted by a server, in the
 * promotion window and on the more-apps page. Each of the two fixtures has a launch method that
 * restarts the game, moves the clock and clears the other service's address, so the recorded
 * requests belong to the service under test. Caches and preferences outlive the restart, which is
 * why the order of launches within a test matters. The last tests cover lists that come with the
 * scene or with picture files, and a game with no server at all.
 */
#include "platform/scene/camera.h"
#include "platform/system/host.h"
#include "scenes/services/more_apps_page.h"
#include "services/online_game.h"
#include "services/promotion/cross_promo_controller.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHour = 3600;

class Promotion : public OnlineGame {
protected:
    // Gives each test a list of two games with good pictures; a test overrides only what it is
    // about.
    Promotion() {
        server.on("GET /image/", {pngOfSize(64, 48)});
        server.on("GET /promo", listOf(1, "ab"));
    }

    /// Starts the game anew, so many seconds later, and gives the title of the game that its menu promotes.
    std::string launch(int secondsLater) {
        game->restart();
        WallClock::advance(secondsLater);
        server.takeLines();
        settings().moreAppsUrl.clear();
        // This scene gets half a second to fetch the list and a picture, so the menu loaded next
        // can show them at once.
        game->loadScene("AdsTest");
        game->wait(0.5F);
        game->loadScene("LoadScene");
        return game->shown("PromoWindow") ? game->textOf("gameTitle") : "";
    }
};

TEST_F(Promotion, RotatesAndKeepsItsTimeGateOverRestarts) {
    EXPECT_EQ(launch(0), "") << "never on the very first launch";
    // Just the picture for the next window is fetched, not those of the whole list.
    EXPECT_THAT(server.takeLines(), ElementsAre("GET /promo", "GET /image/a.png"));
    // The server sent a PNG, so the picture was encoded anew before it was stored, though its name
    // still ends in ".png".
    EXPECT_THAT(*readFile(game->dataFolder() / "pictures/a.png"), testing::StartsWith("\xff\xd8")) << "a JPEG";

    EXPECT_EQ(launch(0), "Game a");
    EXPECT_THAT(server.takeLines(), IsEmpty());
    game->tap("OkBtn");
    EXPECT_THAT(Host::openedUrls(), ElementsAre("market://details?id=org.a"));

    // The gate is four hours from the last showing. A minute short of it nothing appears, and that
    // launch does not start the wait again: 60 seconds later the next game is due.
    EXPECT_EQ(launch(4 * kHour - 60), "");
    EXPECT_EQ(launch(60), "Game b");
    EXPECT_EQ(launch(4 * kHour), "Game a");

    // Two games have the indexes 0 and 1, so 2 lies past the end and the rotation begins again at
    // 0.
    Prefs::setInt("AdsFullIndex", 2);
    EXPECT_EQ(launch(4 * kHour), "Game a") << "the list has shrunk";
    EXPECT_EQ(Prefs::getInt("AdsFullIndex"), 0);
}

TEST_F(Promotion, KeepsNoPictureThroughALinkInThePlaceOfItsFolder) {
    const TemporaryFolder elsewhere;
    // The picture is still requested, but nothing may be written behind the link, and the link
    // itself is left in place.
    std::filesystem::create_directory_symlink(elsewhere.path(), game->dataFolder() / "pictures");
    EXPECT_EQ(launch(0), "");
    EXPECT_THAT(server.takeLines(), ElementsAre("GET /promo", "GET /image/a.png"));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
    EXPECT_TRUE(std::filesystem::is_symlink(game->dataFolder() / "pictures"));
}

TEST_F(Promotion, OnANewDayOnlyAGreaterVersionReplacesTheList) {
    launch(0);
    server.on("GET /promo", listOf(1, "xy"));
    // A day has passed, so the list is asked for again, but its version equals the cached one and
    // the old games stay.
    EXPECT_EQ(launch(24 * kHour), "Game a");
    EXPECT_THAT(server.takeLines(), ElementsAre("GET /promo"));

    server.on("GET /promo", listOf(2, "xy"));
    // Version 2 replaces the list. The rotation goes on from the old position, so the second game
    // is shown; x.png is never needed, and the old pictures are gone.
    EXPECT_EQ(launch(24 * kHour), "Game y");
    EXPECT_THAT(cachedPictures(), ElementsAre("y.png"));
}

TEST_F(Promotion, ANewListOfOneGameGetsItsPicture) {
    launch(0);
    server.on("GET /promo", listOf(2, "x"));
    // There is no other game to move on to, so this one has to be fetched and shown in the same
    // launch.
    EXPECT_EQ(launch(24 * kHour), "Game x");
}

TEST_F(Promotion, ItsButtonShowsEachGameOnceARun) {
    launch(0);
    for (const char* title : {"Game a", "Game b"}) {
        game->tap("PromoButton");
        EXPECT_EQ(game->textOf("gameTitle"), title);
        game->back();
    }
    // Both games have had their turn, so the button has nothing left to offer in this run.
    game->wait(1);
    EXPECT_FALSE(game->shown("PromoButton"));
}

TEST_F(Promotion, AListOfOneGameIsShownAndItsNamesAreEncoded) {
    server.on("GET /promo", {R"({"Version": 1, "games": [{"name": "Pie", "icon": "a pie?.JPG", "pkg": "x&y=z"}]})"});
    game->loadScene("AdsTest");
    // This button opens the window even in the very first run, where the menu would not.
    game->script("tap ShowPromoWindow\ntap PlayBtn\n");
    EXPECT_THAT(server.takeLines(), testing::Contains("GET /image/a%20pie%3F.JPG"));
    // Unencoded, the "&" and the "=" would split the package into further parameters of the
    // address.
    EXPECT_THAT(Host::openedUrls(), ElementsAre("market://details?id=x%26y%3Dz"));
}

TEST_F(Promotion, IconsWithoutAnEndingAndGamesWithoutAFieldAreTakenOneByOne) {
    // Three of the five entries are dropped: one whose name is a number, one without a name and
    // one that is no object. Pie and Tart remain.
    server.on("GET /promo", {R"({"Version": 1, "games": [{"name": "Pie", "icon": "pie", "pkg": "org.pie"},
        {"name": 7, "icon": "b.png", "pkg": "org.b"}, {"icon": "c.png", "pkg": "org.c"}, "d",
        {"name": "Tart", "icon": "adsFull.json", "pkg": "org.tart"}]})"});
    EXPECT_EQ(launch(0), "");
    EXPECT_THAT(server.takeLines(), ElementsAre("GET /promo", "GET /image/pie"));
    EXPECT_EQ(launch(0), "Pie");
    EXPECT_EQ(launch(4 * kHour), "Tart");
    // The ending is added only to the stored name; the server was asked for plain "pie". An icon
    // named like the list's own file thus becomes a picture like the others.
    EXPECT_THAT(cachedPictures(), ElementsAre("adsFull.json.png", "pie.png"));
}

TEST_F(Promotion, DamagedFilesAndDatesCountAsAbsent) {
    launch(0);
    launch(0);
    // Damages the list, the next picture and the date of the last showing. The first two are
    // fetched again, and the unreadable date does not hold the window back, though no time has
    // passed.
    DataFolder::write("adsFull.json", R"({"Version": 9, "games": [)");
    writeFile(game->dataFolder() / "pictures/b.png", "crumbs");
    Prefs::setString("AdsLastShowed", "yesterday");
    EXPECT_EQ(launch(0), "Game b");
    EXPECT_THAT(server.takeLines(), ElementsAre("GET /promo", "GET /image/b.png"));

    // There is no such month or day. This launch asks for nothing, and the one a day later asks
    // for the list again.
    Prefs::setString("UpdateAdsFullDay", "2020-13-45");
    EXPECT_EQ(launch(4 * kHour), "Game a");
    EXPECT_THAT(server.takeLines(), IsEmpty());
    launch(24 * kHour);
    EXPECT_THAT(server.takeLines(), ElementsAre("GET /promo"));
}

// Does for the more-apps page what the fixture above does for the promotion; its launch gives the
// titles of the rows on the page.
class MoreApps : public OnlineGame {
protected:
    MoreApps() { server.on("GET /image/", {pngOfSize(32, 32)}); }

    static std::vector<std::string> titlesIn(Node& rows) {
        std::vector<std::string> titles;
        for (const ItemView* row : rows.getAll<ItemView>()) titles.push_back(row->appName->text);
        return titles;
    }

    std::vector<std::string> launch(int daysLater) {
        game->restart();
        WallClock::advance(daysLater * 24 * kHour);
        server.takeLines();
        // Without this the promotion's requests would mix with those that the tests count.
        settings().promoDescriptorUrl.clear();
        game->loadScene("LoadScene");
        game->wait(1);
        return titlesIn(MoreAppsHandler::Instance->node());
    }
};

TEST_F(MoreApps, TheListIsCachedAndCheckedOnceADay) {
    server.on("GET /more", listOf(5, "abcde"));
    EXPECT_EQ(launch(0).size(), 5);
    game->script("tap ShowMoreApp\ntap GetApp\ntap HideMoreApp\n");
    EXPECT_THAT(Host::openedUrls(), ElementsAre(testing::StartsWith("market://details?id=org.")));

    // On the same day the new list is not even requested. A day later it is, but its version is
    // again 5, so the five cached games stay.
    server.on("GET /more", listOf(5, "z"));
    EXPECT_EQ(launch(0).size(), 5);
    EXPECT_THAT(server.takeLines(), IsEmpty());
    EXPECT_EQ(launch(1).size(), 5);
    EXPECT_THAT(server.takeLines(), ElementsAre("GET /more"));

    server.on("GET /more", listOf(4, "abc"));
    // This launch asks again although no day has passed, and it takes the list even though version
    // 4 is lower than 5. One list and three icons make four requests.
    EXPECT_THAT(launch(0), ElementsAre("Game a", "Game b", "Game c"));
    EXPECT_EQ(server.takeLines().size(), 4) << "the list, and every icon again";
    // Unlike the promotion, this cache adds ".png" to names that already end in it.
    EXPECT_THAT(cachedPictures(), ElementsAre("a.png.png", "b.png.png", "c.png.png"));
}

TEST_F(MoreApps, IconsWithoutAnEndingShowTheButton) {
    // The second icon is an array instead of a string, so that game gets no row.
    server.on("GET /more", {R"({"Version": 1, "games": [{"name": "Pie", "icon": "pie", "pkg": "org.pie"},
        {"name": "Bun", "icon": ["bun"], "pkg": "org.bun"}]})"});
    EXPECT_THAT(launch(0), ElementsAre("Pie"));
    EXPECT_TRUE(game->shown("ShowMoreApp"));
    EXPECT_THAT(cachedPictures(), ElementsAre("pie.png"));
}

TEST_F(MoreApps, AGameWithoutItsIconIsLeftOutAndRestartsThePromotion) {
    server.on("GET /more", listOf(1, "abc"));
    // The failed icon costs game b its row and also sets the promotion's index back from 2 to 0.
    server.on("GET /image/b", {.status = 404});
    Prefs::setInt("AdsFullIndex", 2);
    EXPECT_THAT(launch(0), ElementsAre("Game a", "Game c"));
    EXPECT_EQ(Prefs::getInt("AdsFullIndex"), 0);
}

TEST_F(MoreApps, TheScenesOwnRowsShowUntilTheServersArrive) {
    server.on("GET /more", listOf(1, "a"));
    game->loadScene([](Node& scene) {
        // These rows are built with the scene, so they are there before any answer; the server's
        // row then replaces them and is not added to them.
        addMoreAppsPage(scene, scene, {0, 0}).node().add<ItemLoader>().AndroidApps = {{nullptr, "Pie", "org.pie"}};
    });
    EXPECT_THAT(titlesIn(world().scene()), ElementsAre("Pie"));
    game->wait(1);
    EXPECT_THAT(titlesIn(world().scene()), ElementsAre("Game a"));
}

TEST_F(MoreApps, TheShippedListIsReadFromThePicturesNames) {
    const TemporaryFolder folder;
    // A file name holds the title and the package between commas, with an optional number in
    // front. The numbered one comes first, and a name without commas gives no row.
    for (const char* name : {"2,Tart,org.tart.png", "Pie,org.pie.png", "nameless.png"})
        writeFile(folder.path() / name, pngOfSize(8, 8));
    game->loadScene([&folder](Node& scene) { addShippedAppsPage(addInterface(scene)).loadpath = folder.path(); });
    auto& page = game->the<MoreApp>();
    EXPECT_THAT(titlesIn(page.node()), ElementsAre("Tart", "Pie"));
    EXPECT_FALSE(page.emptyNote->active());

    page.showMoreAppPanel();
    // Lets the page finish sliding in, so that the touch lands where the button comes to rest.
    game->wait(0.6F);
    game->touch(game->placeOf(*page.node().findDescendant("GetApp")));
    EXPECT_THAT(Host::openedUrls(), ElementsAre("market://details?id=org.tart"));
    game->back();
    game->wait(0.6F);
    EXPECT_EQ(page.node().localPosition, page.closePos);

    const TemporaryFolder none;
    game->loadScene([&none](Node& scene) { addShippedAppsPage(addInterface(scene)).loadpath = none.path(); });
    EXPECT_TRUE(game->the<MoreApp>().emptyNote->active()) << "an empty page says why";
}

TEST(OutOfTheBox, NothingIsPromotedAndNothingCached) {
    // A plain game without any server address, unlike the fixtures above.
    PlayedGame game;
    game.loadScene("LoadScene");
    game.wait(1);
    EXPECT_FALSE(game.shown("PromoButton") || game.shown("ShowMoreApp"));
    EXPECT_FALSE(DataFolder::exists("adsFull.json") || DataFolder::exists("adsMore.json"));
}

}  // namespace
}  // namespace crumb
