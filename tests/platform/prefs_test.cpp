/*
 * Tests how Prefs keeps values in save.db when things go wrong around it. Child processes are
 * killed while they write, disks are made full, and saves are damaged, built with foreign tables
 * through raw SQLite, or locked by another connection. After each of these the game is opened
 * again on the same folder, and the values, the log or the files left behind are checked. The
 * order in which an App ends and a file is read matters throughout, because the App saves as it
 * closes.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/system/log_setup.h"
#include "support/played_game.h"
#include "support/unwritable.h"

namespace crumb {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;

// The coins that a shopper starts with when none are stored. Coins plus treats must equal this sum
// after any whole frame, which is how a torn save is recognised.
constexpr int kPurse = 1'000'000;

/// Every frame it pays a coin for a treat, with much to write between the two.
class Shopper final : public Component {
public:
    // Makes the next update throw after the coins were changed and before the treats are, so the
    // frame is left half done.
    bool slipsUp = false;

private:
    // The order matters: the payment comes first and the goods last, with 20,000 characters
    // between them. The receipt ends in the treat count of its own frame, so it can be matched to
    // the coins and treats that were saved.
    void onUpdate() override {
        const int treats = Prefs::getInt("treats") + 1;
        Prefs::setInt("coins", Prefs::getInt("coins", kPurse) - 1);
        if (slipsUp) throw std::logic_error("a fault between payment and goods");
        Prefs::setString("receipt", std::string(20'000, 'x') + std::to_string(treats));
        Prefs::setInt("treats", treats);
    }
};

// Runs in the child and does not return. Closing the pipe after one whole frame tells the parent
// that there is something saved to find.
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
    // The parent must drop its own copy of the writing end, or the read below would wait for ever
    // instead of seeing the end of the pipe.
    close(ends[1]);
    char none = 0;
    // Nothing is written to the pipe, so a result of 0 means that the child has closed its end.
    EXPECT_EQ(read(ends[0], &none, 1), 0);
    close(ends[0]);
    std::this_thread::sleep_for(life);
    // SIGKILL cannot be caught, so the child runs no destructor and gets no last chance to save.
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that its hold on the save has ended before the
    // caller opens the folder.
    waitpid(child, nullptr, 0);
}

// Gives the bytes of an intact save with 500 keys. The inner scope ends the App before the file is
// read, since the values are set without a commit of their own.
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
    // The explicit length of 25 keeps the zero byte and the 0xff after it, which a plain C string
    // would cut off. The quote would end an SQL literal if keys or values were pasted into a
    // statement.
    const std::string awkward{"'; DROP TABLE prefs; --\0\xff", 25};
    Prefs::setInt("number", -7);
    Prefs::setString("digits", "12");
    Prefs::setString("empty", "");
    Prefs::setString(awkward, awkward);
    Prefs::setInt("deleted", 1);
    Prefs::commit();
    // The row is already committed here, so the deletion has to reach the file by itself in the
    // restart.
    Prefs::deleteKey("deleted");
    game.restart();

    EXPECT_EQ(Prefs::all(), (Prefs::Values{{"number", -7}, {"digits", "12"}, {"empty", ""}, {awkward, awkward}}));
    // A value of the other type is not converted: the string "12" read as a number gives the
    // default 5.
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
        // The time before the kill grows from 0 to 39 * 137 = 5343 microseconds, so the kills fall
        // at different moments of the child's frames.
        shopUntilKilled(folder.path(), std::chrono::microseconds{round * 137});
        const App app{folder.path(), 1};
        ASSERT_FALSE(app.damagedSave());
        // Even a life of 0 includes one saved frame, because the child signals after it. The count
        // must therefore rise in every round.
        ASSERT_GT(Prefs::getInt("treats"), treats);
        treats = Prefs::getInt("treats");
        ASSERT_EQ(Prefs::getInt("coins"), kPurse - treats);
        // The "x" in front of the number makes the match exact: with 12 treats, a receipt ending
        // in 112 would not pass.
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
    // Three whole frames cost three coins. The fourth had lowered the coins in memory before it
    // threw, and that payment must not reach the file.
    EXPECT_EQ(Prefs::getInt("coins"), kPurse - 3);
}

TEST(Prefs, WritesThatFailAreKeptLoggedOnceAndTriedAgain) {
    PlayedGame game;
    const fs::path log = game.dataFolder() / "log";
    logToFile(log);
    game.loadScene([](Node&) {});
    {
        // Ten frames pass while the disk is full, yet the log may hold the message once: the first
        // and last places where it is found must be the same.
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
    // Opening the file again replaces what is in memory, so the 5 read next shows that the frame
    // after the disk was freed did save it.
    Prefs::open(game.dataFolder() / "save.db");
    EXPECT_EQ(Prefs::getInt("coins"), 5);
}

TEST(Prefs, DamagedSavesAreMovedAsideUntouchedAndThePlayerIsTold) {
    const std::string sound = soundSave();
    std::string scribbled = sound;
    scribbled.replace(sound.size() / 2, 5000, 5000, '\x7f');
    std::string neverWritable = sound;
    neverWritable[18] = '\xa3';
    // Four kinds of damage: text that is no database, a file cut in half, 5000 bytes overwritten
    // in the middle, and a single changed byte in the header.
    const std::string damaged[] = {"my shopping list, which is no database", sound.substr(0, sound.size() / 2),
                                   scribbled, neverWritable};

    // One folder serves all four rounds, so the files set aside must be numbered on from 1 to 4
    // and none may replace an earlier one.
    const TemporaryFolder folder;
    for (const std::string& bytes : damaged) {
        writeFile(folder.path() / "save.db", bytes);
        PlayedGame game{{folder.path()}};
        EXPECT_THAT(Prefs::all(), testing::IsEmpty());
        game.start();
        EXPECT_TRUE(game.showsText("could not be read"));

        // The new save must work and the notice must not return at the next start.
        Prefs::setInt("fresh", 1);
        game.restart();
        game.start();
        EXPECT_EQ(Prefs::getInt("fresh"), 1);
        EXPECT_FALSE(game.showsText("could not be read"));
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(readFile(folder.path() / fmt::format("save.db.damaged-{}", i + 1)) == damaged[i]) << i;
}

// Builds a save with plain SQLite, so that its tables can have shapes other than the one Prefs
// writes. The database is closed before its bytes are read.
std::string saveMadeBy(const std::string& sql) {
    const TemporaryFolder folder;
    sqlite3* database = nullptr;
    sqlite3_open((folder.path() / "save.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
    return *readFile(folder.path() / "save.db");
}

TEST(Prefs, ASaveWhoseTableIsNotOursIsSetAsideAndTheLastValueOfEachKeyThatReadsIsKept) {
    // Both keys come twice, so a table without a primary key yields coins 626 and name "new", the
    // later rows.
    constexpr std::string_view kRows = "('coins', 210), ('name', 'old'), ('coins', 626), ('name', 'new')";
    // The first case also has rows that cannot be kept: a null key, a fraction, a blob and
    // 5000000000, which is beyond an int. The other tables hold a readable value but would hinder
    // later writes or differ in form: extra columns with constraints, a limit of 1000 on values, a
    // view, keys that ignore case so that "Coins" and "coins" collide, and a trigger that silently
    // drops updates.
    const struct {
        std::string sql;
        Prefs::Values kept;
    } cases[] = {
        {fmt::format("CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES {}, (NULL, 1), ('half', 0.5), "
                     "('blob', x'00'), ('far', 5000000000)",
                     kRows),
         {{"coins", 626}, {"name", "new"}}},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, extra NOT NULL); INSERT INTO prefs VALUES ('coins', 626, 1)",
         {{"coins", 626}}},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, extra CHECK(extra > 0)); "
         "INSERT INTO prefs VALUES ('coins', 626, 1)",
         {{"coins", 626}}},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(value < 1000)); INSERT INTO prefs VALUES ('coins', 626)",
         {{"coins", 626}}},
        {"CREATE TABLE held(key, value); INSERT INTO held VALUES ('coins', 626); CREATE VIEW prefs AS SELECT * FROM "
         "held",
         {{"coins", 626}}},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE, value); INSERT INTO prefs VALUES ('Coins', 626)",
         {{"Coins", 626}}},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('coins', 626); CREATE TRIGGER "
         "frozen BEFORE UPDATE ON prefs BEGIN SELECT RAISE(IGNORE); END",
         {{"coins", 626}}},
    };
    for (const auto& c : cases) {
        const std::string bytes = saveMadeBy(c.sql);
        const TemporaryFolder folder;
        writeFile(folder.path() / "save.db", bytes);
        {
            PlayedGame game{{folder.path()}};
            game.start();
            EXPECT_TRUE(game.showsText("not in the shape this game writes")) << c.sql;
            for (const auto& [key, value] : c.kept) EXPECT_EQ(*Prefs::find(key), value) << c.sql;
            EXPECT_FALSE(Prefs::hasKey("half") || Prefs::hasKey("blob") || Prefs::hasKey("far")) << c.sql;
            Prefs::setInt("fresh", 1);
            game.restart();
            game.start();
            EXPECT_FALSE(game.showsText("not in the shape"));
            EXPECT_EQ(Prefs::getInt("fresh"), 1) << c.sql;
            // Checked again after the restart, because the values rescued must also have been
            // written to the new save.
            for (const auto& [key, value] : c.kept) EXPECT_EQ(*Prefs::find(key), value) << c.sql;
        }
        // The file set aside must equal the original byte for byte, so nothing may write to it
        // while its values are read.
        EXPECT_TRUE(readFile(folder.path() / "save.db.damaged-1") == bytes) << c.sql;
    }
}

TEST(Prefs, WhileTheSaveCannotBeWrittenNothingSavedIsLostAndQuittingTriesOnceMore) {
    for (const bool fullDisk : {true, false}) {
        const TemporaryFolder folder;
        const fs::path save = folder.path() / "save.db";
        const fs::path log = folder.path() / "log";
        std::optional<App> app;
        app.emplace(folder.path(), 1);
        Prefs::setInt("coins", 5);
        ASSERT_TRUE(Prefs::commit());
        app.reset();

        logToFile(log);
        // Quitting comes first because it leaves 5 in the file, which is the state that the second
        // round needs as well. The second round then saves 6.
        for (const bool quits : {true, false}) {
            // The lock is taken before the App opens the save, while the full disk starts after
            // it, so the two cover a save that was unwritable from the start and one that became
            // so.
            std::optional<Unwritable> locked;
            if (!fullDisk) locked.emplace(save);
            if (locked && !locked->holds()) GTEST_SKIP() << "no way to make a file unwritable here";
            app.emplace(folder.path(), 1);
            std::optional<FullDisk> full;
            if (fullDisk) full.emplace();
            Prefs::setInt("coins", 6);
            EXPECT_FALSE(Prefs::commit());
            EXPECT_FALSE(Prefs::writeError().empty());
            // A failed commit must keep its changes waiting; a second one that found nothing to do
            // would report success.
            EXPECT_FALSE(Prefs::commit()) << "and again";
            if (quits) {
                // The App has to end while writing is still blocked, so that its last try fails
                // too. Freed earlier, the disk would take the 6.
                app.reset();
                full.reset();
                locked.reset();
                EXPECT_EQ(savedIn(save).at("coins"), Prefs::Value{5}) << fullDisk;
                continue;
            }
            full.reset();
            locked.reset();
            EXPECT_TRUE(Prefs::commit());
            EXPECT_EQ(Prefs::writeError(), "");
            EXPECT_EQ(savedIn(save).at("coins"), Prefs::Value{6}) << fullDisk;
            app.reset();
        }
        logToStandardError();
        const std::string logged = *readFile(log);
        // Both rounds write to the same log: the first leaves the line about quitting, the second
        // the line about saving again.
        EXPECT_THAT(logged, HasSubstr("quits with progress that it could not save, after one more try"));
        EXPECT_THAT(logged, HasSubstr("can save again"));
        if (fullDisk) {
            EXPECT_THAT(logged, HasSubstr("the disk is full"));
        }
    }
}

TEST(Prefs, ASaveThatIsOnlyBusyIsLeftWhereItIs) {
    const TemporaryFolder folder;
    const fs::path save = folder.path() / "save.db";
    writeFile(save, soundSave());
    sqlite3* other = nullptr;
    sqlite3_open(save.c_str(), &other);
    // This connection keeps the lock until it is closed. The App must then refuse to start, and
    // must not take a busy file for a damaged one and move it aside.
    sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_THROW(App(folder.path(), 1), std::runtime_error);
    sqlite3_close(other);

    const App app{folder.path(), 1};
    // The 500 values are still there, so the refused start left the save in its place.
    EXPECT_EQ(Prefs::all().size(), 500);
}

}  // namespace
}  // namespace crumb
