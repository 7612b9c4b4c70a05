#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/system/log_setup.h"
#include "support/played_game.h"

namespace crumb {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int kPurse = 1'000'000;

/// Every frame it pays a coin for a treat, with much to write between the two.
class Shopper final : public Component {
public:
    bool slipsUp = false;

private:
    void onUpdate() override {
        const int treats = Prefs::getInt("treats") + 1;
        Prefs::setInt("coins", Prefs::getInt("coins", kPurse) - 1);
        if (slipsUp) throw std::logic_error("a fault between payment and goods");
        Prefs::setString("receipt", std::string(20'000, 'x') + std::to_string(treats));
        Prefs::setInt("treats", treats);
    }
};

[[noreturn]] void shopForEver(const fs::path& folder, int firstFrameSaved) {
    const App app{folder, 1};
    world().scene().addChild("shopper").add<Shopper>();
    App::headlessFrame();
    close(firstFrameSaved);
    for (;;) App::headlessFrame();
}

void shopUntilKilled(const fs::path& folder, std::chrono::microseconds life) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) shopForEver(folder, ends[1]);
    close(ends[1]);
    char none = 0;
    EXPECT_EQ(read(ends[0], &none, 1), 0);
    close(ends[0]);
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

/// While it lives, no file of this process can grow beyond one page.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit full{4096, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

std::string soundSave() {
    const TemporaryFolder folder;
    {
        const App app{folder.path(), 1};
        for (int i = 0; i < 500; ++i) Prefs::setString("key " + std::to_string(i), "a value that fills the pages");
    }
    return *readFile(folder.path() / "save.db");
}

TEST(Prefs, ValuesKeepTheirTypeAndDeletionsLastOverARestart) {
    PlayedGame game;
    const std::string awkward{"'; DROP TABLE prefs; --\0\xff", 25};
    Prefs::setInt("number", -7);
    Prefs::setString("digits", "12");
    Prefs::setString("empty", "");
    Prefs::setString(awkward, awkward);
    Prefs::setInt("deleted", 1);
    Prefs::commit();
    Prefs::deleteKey("deleted");
    game.restart();

    EXPECT_EQ(Prefs::all(), (Prefs::Values{{"number", -7}, {"digits", "12"}, {"empty", ""}, {awkward, awkward}}));
    EXPECT_EQ(Prefs::getInt("digits", 5), 5);
    EXPECT_EQ(Prefs::getString("number", "none"), "none");

    Prefs::deleteAll();
    game.restart();
    EXPECT_THAT(Prefs::all(), testing::IsEmpty());
}

TEST(Prefs, AFramesWritesSurviveSigkillTogetherOrNotAtAll) {
    const TemporaryFolder folder;
    int treats = 0;
    for (int round = 0; round < 40; ++round) {
        shopUntilKilled(folder.path(), std::chrono::microseconds{round * 137});
        const App app{folder.path(), 1};
        ASSERT_FALSE(app.damagedSave());
        ASSERT_GT(Prefs::getInt("treats"), treats);
        treats = Prefs::getInt("treats");
        ASSERT_EQ(Prefs::getInt("coins"), kPurse - treats);
        ASSERT_TRUE(Prefs::getString("receipt").ends_with("x" + std::to_string(treats)));
    }
}

TEST(Prefs, AFrameCutShortByAFaultIsNotSaved) {
    PlayedGame game;
    game.loadScene([](Node& scene) { scene.addChild("shopper").add<Shopper>(); });
    game.step(3);
    game.the<Shopper>().slipsUp = true;
    EXPECT_THROW(game.step(), std::logic_error);
    game.restart();
    EXPECT_EQ(Prefs::getInt("coins"), kPurse - 3);
}

TEST(Prefs, WritesThatFailAreKeptLoggedOnceAndTriedAgain) {
    PlayedGame game;
    const fs::path log = game.dataFolder() / "log";
    logToFile(log);
    game.loadScene([](Node&) {});
    {
        const FullDisk full;
        Prefs::setInt("coins", 5);
        game.step(10);
    }
    logToStandardError();
    EXPECT_EQ(Prefs::getInt("coins"), 5);
    const std::string logged = *readFile(log);
    EXPECT_THAT(logged, HasSubstr("could not be saved"));
    EXPECT_EQ(logged.find("could not be saved"), logged.rfind("could not be saved"));

    game.step();
    Prefs::open(game.dataFolder() / "save.db");
    EXPECT_EQ(Prefs::getInt("coins"), 5);
}

TEST(Prefs, DamagedSavesAreMovedAsideUntouchedAndThePlayerIsTold) {
    const std::string sound = soundSave();
    std::string scribbled = sound;
    scribbled.replace(sound.size() / 2, 5000, 5000, '\x7f');
    std::string neverWritable = sound;
    neverWritable[18] = '\xa3';
    const std::string damaged[] = {"my shopping list, which is no database", sound.substr(0, sound.size() / 2),
                                   scribbled, neverWritable};

    const TemporaryFolder folder;
    for (const std::string& bytes : damaged) {
        writeFile(folder.path() / "save.db", bytes);
        PlayedGame game{{folder.path()}};
        EXPECT_THAT(Prefs::all(), testing::IsEmpty());
        game.start();
        EXPECT_TRUE(game.showsText("could not be read"));

        Prefs::setInt("fresh", 1);
        game.restart();
        game.start();
        EXPECT_EQ(Prefs::getInt("fresh"), 1);
        EXPECT_FALSE(game.showsText("could not be read"));
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(readFile(folder.path() / fmt::format("save.db.damaged-{}", i + 1)) == damaged[i]) << i;
}

TEST(Prefs, ASaveThatIsOnlyBusyIsLeftWhereItIs) {
    const TemporaryFolder folder;
    const fs::path save = folder.path() / "save.db";
    writeFile(save, soundSave());
    sqlite3* other = nullptr;
    sqlite3_open(save.c_str(), &other);
    sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_THROW(App(folder.path(), 1), std::runtime_error);
    sqlite3_close(other);

    const App app{folder.path(), 1};
    EXPECT_EQ(Prefs::all().size(), 500);
}

}  // namespace
}  // namespace crumb
