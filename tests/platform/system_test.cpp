/*
 * Tests what the game does with the files in its data folder and with the clock. Settings from the
 * player are merged over the shipped ones, names given to DataFolder must stay inside the folder
 * and off the game's own files, and symbolic links must not lead a write elsewhere. The folders
 * are prepared before a game or App is opened on them, as opening is what reads the settings and
 * meets the links.
 */
#include "platform/core/log.h"
#include "platform/system/data_folder.h"
#include "platform/system/log_setup.h"
#include "support/played_game.h"

namespace crumb {
namespace {

TEST(Settings, ThePlayersFileIsLaidOverTheShippedOne) {
    const TemporaryFolder folder;
    // Gives two settings and leaves out firstScene, which must therefore come from the shipped
    // file.
    writeFile(folder.path() / "settings.json", R"({"ads": "local", "testMode": true})");
    const PlayedGame game{{folder.path()}};
    EXPECT_EQ(settings().ads, "local");
    EXPECT_TRUE(settings().testMode);
    EXPECT_EQ(settings().firstScene, "Loading");
}

TEST(DataFolder, KeepsFilesButNoNameReachesOutsideOrOurOwnFiles) {
    const TemporaryFolder outer;
    // The data folder lies one level down, so that "../outside" names a real file that the test
    // can watch.
    const PlayedGame game{{outer.path() / "data"}};
    EXPECT_TRUE(DataFolder::write("icon.png", "old"));
    // Writing to a name that exists replaces its content.
    EXPECT_TRUE(DataFolder::write("icon.png", "new"));
    EXPECT_EQ(DataFolder::read("icon.png"), "new");
    DataFolder::remove("icon.png");
    EXPECT_FALSE(DataFolder::exists("icon.png"));

    const std::string outside = outer.path() / "outside";
    writeFile(outside, "kept");
    using namespace std::string_literals;
    // Tried are an absolute path, ways upwards, no name at all and the game's own files. The s
    // suffix keeps the zero byte in "settings.json\0x", which a C function would read as plain
    // "settings.json".
    for (const auto& name : {outside, "../outside"s, ".."s, ""s, "save.db"s, "save.db-wal"s, "settings.json"s,
                             "settings.json\0x"s, ".lock"s}) {
        EXPECT_FALSE(DataFolder::write(name, "lost")) << name;
        EXPECT_FALSE(DataFolder::read(name)) << name;
        DataFolder::remove(name);
    }
    EXPECT_EQ(readFile(outside), "kept");
    // The loop also tried to remove save.db, so it must still be there.
    EXPECT_TRUE(exists(game.dataFolder() / "save.db"));
    EXPECT_THAT([] { DataFolder::open(""); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the data folder has no name")));
}

TEST(DataFolder, NothingIsWrittenThroughALinkPlantedInIt) {
    namespace fs = std::filesystem;
    const TemporaryFolder outer;
    const fs::path data = outer.path() / "data";
    const fs::path theirs = outer.path() / "theirs";
    fs::create_directories(data);
    writeFile(theirs, "theirs");
    for (const std::string name : {"save.db", "save.db-wal", "save.db-shm", ".lock"}) {
        // One target exists and the other does not. Opening a file for writing through a link of
        // the second kind could create its target, so the test checks afterwards that nothing
        // appeared there.
        for (const fs::path& target : {theirs, outer.path() / "nothing yet"}) {
            fs::remove(data / name);
            fs::create_symlink(target, data / name);
            const auto opens = [&] { const App app{data, 1}; };
            // The message speaks of the save itself as "it" and names the other files.
            const std::string naming = name == "save.db" ? "save.db: it" : name;
            EXPECT_THAT(opens,
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(naming + " is a symbolic link")));
            fs::remove(data / name);
        }
    }
    EXPECT_FALSE(fs::exists(outer.path() / "nothing yet"));

    // Here a link is no reason to refuse: the writes must succeed and read back, while the file
    // that the links point to keeps its content.
    for (const char* name : {"crumbtrail.log", "crumbtrail.1.log", "notes.json", ".notes.json.part"}) {
        fs::create_symlink(theirs, data / name);
    }
    {
        const PlayedGame game{{data}};
        logToFile(data / "crumbtrail.log");
        logInfo("a line for the log");
        logToStandardError();
        EXPECT_TRUE(DataFolder::write("notes.json", "ours"));
        EXPECT_EQ(DataFolder::read("notes.json"), "ours");
    }
    EXPECT_EQ(readFile(theirs), "theirs");
}

TEST(WallClock, RunsWithHeadlessFramesAndCrossesTheYear) {
    PlayedGame game;
    // Two seconds before the new year; 2024 is a leap year, so its last day is number 366.
    WallClock::set(static_cast<double>(LocalTime{2024, 12, 31, 23, 59, 58}.toUnixSeconds()));
    EXPECT_EQ(WallClock::local().dayOfYear, 366);
    game.loadScene([](Node&) {});
    // Stopping game time must not stop the wall clock.
    gameTime().scale = 0;
    // 23:59:58 and 3.5 seconds make 00:00:01.5, which leaves half a second on either side before
    // the second read below would differ.
    game.wait(3.5F);
    game.restart();
    const LocalTime now = WallClock::local();
    EXPECT_EQ(std::tuple(now.year, now.dayOfYear, now.hour, now.second), std::tuple(2025, 1, 0, 1));
}

}  // namespace
}  // namespace crumb
