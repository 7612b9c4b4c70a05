#include "platform/system/data_folder.h"
#include "support/played_game.h"

namespace crumb {
namespace {

TEST(Settings, ThePlayersFileIsLaidOverTheShippedOne) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "settings.json", R"({"ads": "local", "testMode": true})");
    const PlayedGame game{{folder.path()}};
    EXPECT_EQ(settings().ads, "local");
    EXPECT_TRUE(settings().testMode);
    EXPECT_EQ(settings().firstScene, "Loading");
}

TEST(DataFolder, KeepsFilesButNoNameReachesOutsideOrOurOwnFiles) {
    const TemporaryFolder outer;
    const PlayedGame game{{outer.path() / "data"}};
    EXPECT_TRUE(DataFolder::write("icon.png", "old"));
    EXPECT_TRUE(DataFolder::write("icon.png", "new"));
    EXPECT_EQ(DataFolder::read("icon.png"), "new");
    DataFolder::remove("icon.png");
    EXPECT_FALSE(DataFolder::exists("icon.png"));

    const std::string outside = outer.path() / "outside";
    writeFile(outside, "kept");
    using namespace std::string_literals;
    for (const auto& name : {outside, "../outside"s, ".."s, ""s, "save.db"s, "save.db-wal"s, "settings.json"s,
                             "settings.json\0x"s, ".lock"s}) {
        EXPECT_FALSE(DataFolder::write(name, "lost")) << name;
        EXPECT_FALSE(DataFolder::read(name)) << name;
        DataFolder::remove(name);
    }
    EXPECT_EQ(readFile(outside), "kept");
    EXPECT_TRUE(exists(game.dataFolder() / "save.db"));
    EXPECT_THAT([] { DataFolder::open(""); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the data folder has no name")));
}

TEST(WallClock, RunsWithHeadlessFramesAndCrossesTheYear) {
    PlayedGame game;
    WallClock::set(static_cast<double>(LocalTime{2024, 12, 31, 23, 59, 58}.toUnixSeconds()));
    EXPECT_EQ(WallClock::local().dayOfYear, 366);
    game.loadScene([](Node&) {});
    gameTime().scale = 0;
    game.wait(3.5F);
    game.restart();
    const LocalTime now = WallClock::local();
    EXPECT_EQ(std::tuple(now.year, now.dayOfYear, now.hour, now.second), std::tuple(2025, 1, 0, 1));
}

}  // namespace
}  // namespace crumb
