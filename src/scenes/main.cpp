/*
 * Reads the command line, then starts and runs the game. Starting and running are guarded apart,
 * so that each failure gets its own title. A standard exception from either closes the window,
 * goes to the log file, is shown to the player and then travels on to the caller.
 */
#include <fmt/format.h>

#include <optional>
#include <random>

#include "platform/app/desktop.h"
#include "platform/system/command_line.h"
#include "platform/system/data_folder.h"
#include "platform/system/log_setup.h"
#include "platform/system/settings.h"
#include "scenes/game.h"

namespace {
using namespace crumb;

/// Standard error gets the reason too, from the caller, but a game started from the desktop has nobody reading that.
[[noreturn]] void tellAndRethrow(const std::filesystem::path& dataFolder, std::optional<Desktop>& desktop,
                                 const char* title, const char* logged) {
    // The window closes before the message appears. If the start failed before there was a window,
    // this does nothing.
    desktop.reset();
    try {
        // Throws the exception now being handled again to get at its text, so this function may
        // only be called from inside a catch block.
        throw;
    } catch (const std::exception& error) {
        logToFileAlone(dataFolder / DataFolder::kLogFile, fmt::format("{}: {}", logged, error.what()));
        showRefusal(title, error.what());
        throw;
    }
}

void play(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    logToStandardError();
    // Declared before the desktop, so the app is destroyed after it.
    std::optional<App> app;
    std::optional<Desktop> desktop;
    try {
        app.emplace(dataFolder, seed, checkShippedFiles);
        logToFile(dataFolder / DataFolder::kLogFile);
        setUpGame(*app);
        const std::string first = firstScene();
        desktop.emplace("Crumbtrail", "app/icon");
        openScene(first);
    } catch (const std::exception&) {
        tellAndRethrow(dataFolder, desktop, "Crumbtrail cannot start", "The game cannot start");
    }
    try {
        desktop->run();
    } catch (const std::exception&) {
        // A damaged asset, say, that only the first picture of it shows.
        tellAndRethrow(dataFolder, desktop, "Crumbtrail had to stop", "The game had to stop");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder = DataFolder::defaultPath();
    std::uint64_t seed = std::random_device{}();
    // The callback runs once the options are parsed, so play sees the given values or else the
    // defaults set above.
    return runProgram("crumbtrail", "A match-3 bakery picnic.", argc, argv, [&](CLI::App& program) {
        program.add_option("--data-dir", dataFolder, "The folder for the save, the log and your own settings.json");
        program.add_option("--seed", seed, "The same seed and moves give the same game")->check(kSeed);
        program.callback([&] { play(dataFolder, seed); });
    });
}
