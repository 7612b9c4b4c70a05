/*
 * Runs the built crumbtrail and playtest programs as separate processes and judges them by exit
 * status, output and error text, then tries the script language on games played inside the test
 * itself. Refusals of both programs go through one shared check. Where several runs share a data
 * folder their order matters, because a later run reads the save of an earlier one or meets the
 * copy that still holds the folder.
 */
#include <csignal>

#include "platform/draw/image.h"
#include "platform/motion/tween.h"
#include "platform/scene/camera.h"
#include "platform/widgets/button.h"
#include "playtest/journeys/monkey.h"
#include "playtest/script.h"
#include "process.h"
#include "support/played_game.h"
#include "support/unwritable.h"

namespace crumb {
namespace {
using testing::HasSubstr;

// A refusal is status 1, exactly one line end in the error text and nothing on standard output.
// Two complaints, or one without a line end, fail just like the wrong reason.
void expectRefusal(Process& program, const std::string& naming) {
    EXPECT_EQ(program.exitStatus(), 1) << naming;
    EXPECT_THAT(program.errors(), HasSubstr(naming));
    EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    EXPECT_EQ(program.output(), "");
}

// With the display variables unset, a start that passes the other checks still ends at "no
// display", so no window opens on the machine that runs the tests. The default option is a valid
// seed, for tests that are about something else.
Process gameWithoutDisplay(const TemporaryFolder& data, const char* option = "--seed=1") {
    return Process{{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", programPath("crumbtrail"),
                    "--data-dir", data.path(), option}};
}

TEST(Crumbtrail, RefusesToStartWithOneLineThatSaysWhy) {
    // The number 18446744073709551616 is 2 to the power of 64, one more than an unsigned 64-bit
    // seed can hold, so it tests overflow where "many" and "-1" test the form.
    const struct {
        const char* settings;
        const char* option;
        const char* naming;
    } cases[] = {
        {"{}", "--seed=1", "no display"},
        {"{}", "--fullscreen", "--fullscreen"},
        {"{}", "--seed=many", "--seed"},
        {"{}", "--seed=-1", "\"-1\" is not a whole number"},
        {"{}", "--seed=18446744073709551616", "\"18446744073709551616\" is not a whole number"},
        {"{\"ads\": ", "--seed=1", "settings.json: is not valid JSON"},
        {"[]", "--seed=1", "settings.json"},
        {R"({"ads": "many"})", "--seed=1", "\"ads\""},
        {R"({"testMode": "yes"})", "--seed=1", "\"testMode\""},
        {R"({"dataSever": ""})", "--seed=1", "\"dataSever\""},
        {R"({"firstScene": "Attic"})", "--seed=1", R"(no scene "Attic", which "firstScene" of settings.json names)"},
    };
    for (const auto& c : cases) {
        // A folder for each case keeps the settings of one case from deciding the next. The
        // settings have to be written before the process starts.
        const TemporaryFolder data;
        writeFile(data.path() / "settings.json", c.settings);
        Process game = gameWithoutDisplay(data, c.option);
        expectRefusal(game, c.naming);
    }
}

TEST(Crumbtrail, ASecondCopyOnOneDataFolderSaysSoAndEnds) {
    const TemporaryFolder data;
    // Named, so that it lives to the end of the test. A temporary would be gone before the second
    // copy starts, and there would be nothing to collide with.
    const PlayedGame first{{data.path()}};
    Process second = gameWithoutDisplay(data);
    expectRefusal(second, "another copy");
}

TEST(Crumbtrail, AFullOrReadOnlyDataFolderIsRefusedInPlainWordsAndARefusalIsLogged) {
    {
        const TemporaryFolder data;
        // As on a full disk, a write fails rather than ending the program.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        // No file that the program writes may grow beyond 4096 bytes. The child inherits the
        // ignored signal, so the write that crosses the limit returns an error that the game can
        // report.
        Process game{{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "prlimit", "--fsize=4096", programPath("crumbtrail"),
                      "--data-dir", data.path()}};
        // The child has already started with the signal ignored, so the test process can take its
        // own handler back.
        std::signal(SIGXFSZ, handler);
        expectRefusal(game, "save.db: the disk is full");
    }
    // Tried on a folder that was never used and on one that already holds a save.
    for (const bool playedBefore : {false, true}) {
        const TemporaryFolder data;
        // The temporary game ends with this statement, so it has let go of the folder before the
        // folder is made unwritable.
        if (playedBefore) PlayedGame{{data.path()}}.loadScene("LoadScene");
        const Unwritable locked{data.path()};
        Process game = gameWithoutDisplay(data);
        // Where the folder could not be made unwritable there is no refusal to expect, and the
        // case is passed over.
        if (locked.holds()) expectRefusal(game, "cannot write to the data folder " + data.path().string());
    }
    const TemporaryFolder data;
    writeFile(data.path() / "settings.json", R"({"firstScene": "Attic"})");
    Process game = gameWithoutDisplay(data);
    expectRefusal(game, "Attic");
    // A missing log becomes empty text, which fails the comparison instead of throwing.
    EXPECT_THAT(readFile(data.path() / "crumbtrail.log").value_or(""),
                HasSubstr(R"(The game cannot start: there is no scene "Attic")"));
}

TEST(Playtest, RunsAScriptAndKeepsItsSave) {
    const TemporaryFolder data;
    // The dash makes playtest read its script from standard input, which is the second argument of
    // Process. The first three runs use this same folder.
    const std::vector<std::string> command{programPath("playtest"), "run", "-", "--data-dir", data.path()};
    // The folder does not exist yet and both names contain a space, so the command has to create
    // folders and take the rest of the line as one path.
    const std::string picture = data.path() / "new folder/a picture.png";
    Process first{command, "# presets\npref coins 12\npref name \"two words\"\n\nwait 0.5\nshot " + picture + "\n"};
    ASSERT_EQ(first.exitStatus(), 0) << first.errors();
    EXPECT_THAT(readFile(picture).value(), testing::StartsWith("\x89PNG"));

    // Mixes a Windows line end with a last line that has no end at all. The values 12 and "two
    // words" can only come from the save of the first run.
    Process second{command, "scene LoadScene\r\nstate"};
    ASSERT_EQ(second.exitStatus(), 0) << second.errors();
    const auto state = nlohmann::json::parse(second.output());
    EXPECT_EQ(state["scene"], "LoadScene");
    EXPECT_EQ(state["prefs"]["coins"], 12);
    EXPECT_EQ(state["prefs"]["name"], "two words");

    Process third{command, "dance"};
    expectRefusal(third, "line 1 (dance)");
    Process fourth{{programPath("playtest"), "run", "no-such-script"}};
    expectRefusal(fourth, "no-such-script");
}

TEST(Playtest, MinimisesRestoresAndRelaunchesAndTellsTheLevelsClock) {
    PlayedGame game;
    auto level = game.script("pref GuideDatas_guide_level 270\nlevel 21\nsettle\nwait 2\nstate")["level"];
    EXPECT_EQ(level["paused"], false);
    const double left = level["seconds_left"];
    EXPECT_GT(left, 0);
    // Minimising twice and restoring once shows that the pauses are not counted. The five seconds
    // waited in between must not come off the clock, hence the exact comparison below.
    level = game.script("minimise\nminimise\nwait 5\nrestore\nstate")["level"];
    EXPECT_EQ(level["paused"], true) << "minimising pauses a level in play";
    EXPECT_EQ(level["seconds_left"], left);
    // Level 1 has no clock, so the field must be absent rather than zero.
    EXPECT_FALSE(game.script("level 1\nsettle\nstate")["level"].contains("seconds_left"));

    const auto relaunched = game.script("relaunch\nstate");
    EXPECT_EQ(relaunched["scene"], settings().firstScene);
    EXPECT_EQ(relaunched["prefs"]["GuideDatas_guide_level"], 270);
    EXPECT_FALSE(relaunched.contains("level"));
}

TEST(Playtest, TheMonkeyCanBeHeldToTapEveryButtonThatNeedsNoServer) {
    Process monkey{{programPath("playtest"), "monkey", "--minutes", "5", "--every-button"}};
    EXPECT_EQ(monkey.exitStatus(), 1);
    const auto report = nlohmann::json::parse(monkey.output());
    const std::vector<std::string> untapped = report["buttons_not_tapped"];
    // If the phrase is not there, substr throws and the test fails. Searching from the phrase
    // onwards keeps a button mentioned earlier in the errors from counting as missed.
    const std::string missed = monkey.errors().substr(monkey.errors().find("no button was tapped of ["));
    EXPECT_TRUE(std::ranges::any_of(
        untapped, [&](const std::string& button) { return missed.find(button) != std::string::npos; }));
    // Buttons that need a server stay in the report as untapped, but are not held against the
    // monkey.
    for (const char* online : {"PromoButton", "ShowMoreApp", "GetUserData"}) {
        EXPECT_THAT(untapped, testing::Contains(online));
        EXPECT_THAT(missed, testing::Not(HasSubstr(online)));
    }
}

TEST(Monkey, MinimisesSomeLevelsInTheirFirstSecond) {
    Footprints footprints;
    // The footprints are shared by all seeds, and the loop stops at the first early minimise. The
    // upper bound is 19 games of four antics each, 76 antics in all.
    for (std::uint64_t seed = 1; seed < 20 && footprints.earlyMinimises == 0; ++seed) {
        PlayedGame game{{.seed = seed}};
        Monkey monkey{game, seed, footprints};
        game.script("pref GuideDatas_guide_level 270\nlevel 21");
        for (int antic = 0; antic < 4; ++antic) monkey.act();
    }
    EXPECT_GT(footprints.earlyMinimises, 0);
}

TEST(Playtest, ABadLineFailsWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait", "missing"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait nan", "\"nan\" is not a number"},
        {"wait -1", "out of range"},
        {"back 2", "too many"},
        {"pref a 1", "only before"},
        {"scene Attic", "no scene \"Attic\""},
        {"tap Nothing", "a button \"Nothing\""},
        {"until parked", "\"parked\" to show"},
        {"shot /dev/null/a.png", "cannot write"},
    };
    PlayedGame game;
    // These two come before the scene is loaded. Afterwards any pref is refused for coming too
    // late, with the same exception type, and the values would no longer be what is tested.
    // 4294967296 is 2 to the power of 32.
    EXPECT_THROW(game.script("pref a 1.5"), std::runtime_error);
    EXPECT_THROW(game.script("pref a 4294967296"), std::runtime_error);
    // The node exists but lies out of view, so "until parked" has to give up waiting rather than
    // complain of an unknown name.
    game.loadScene([](Node& scene) { addInterface(scene).addChild("parked").at(0, 900); });
    for (const auto& [line, reason] : cases) {
        const auto run = [&game, line = line] { game.script(line); };
        EXPECT_THAT(run, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << line;
    }
}

TEST(Playtest, TapWaitsForAButtonToArriveAndBeUncovered) {
    PlayedGame game;
    int taps = 0;
    // The button slides in within one second, but a cover of 100 units lies over its 20 until
    // second 5. A tap that only waited for the arrival would come too early, which the time check
    // after the script would show.
    game.loadScene([&taps](Node& scene) {
        Node& ui = addInterface(scene);
        Node& button = ui.addChild("button").at(0, -2000);
        button.add<Button>(Vec2{20}, Handler{"Buy 3", [&taps] { ++taps; }});
        moveLocalTo(button, Vec3{0}, 1).ease(Ease::Linear);
        Node& cover = ui.addChild("cover");
        cover.add<Collider>(Vec2{100});
        cover.destroyAfter(5);
    });
    game.script("tap Buy 3");
    EXPECT_EQ(taps, 1);
    EXPECT_GT(gameTime().now, 5);
}

TEST(Playtest, AMissingSpriteFailsTheScript) {
    Driver game;
    game.loadScene([](Node& scene) { scene.addChild("ghost").add<Image>("no/such/sprite"); });
    // The script asks for nothing that can fail by itself, so the exception has to come from the
    // sprite.
    std::istringstream script{"wait 0"};
    EXPECT_THAT([&] { runScript(game, script, std::cout); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no/such/sprite")));
}

}  // namespace
}  // namespace crumb
