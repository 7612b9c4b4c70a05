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

void play(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    logToStandardError();
    std::optional<App> app;
    std::optional<Desktop> desktop;
    try {
        app.emplace(dataFolder, seed, checkShippedFiles);
        logToFile(dataFolder / DataFolder::kLogFile);
        setUpGame(*app);
        const std::string first = firstScene();
        desktop.emplace("Crumbtrail", "app/icon");
        openScene(first);
    } catch (const std::exception& refusal) {
        // Standard error gets it too, from the caller, but a game started from the desktop has nobody reading that.
        desktop.reset();
        logRefusalToFile(dataFolder / DataFolder::kLogFile, refusal.what());
        showRefusal("Crumbtrail cannot start", refusal.what());
        throw;
    }
    desktop->run();
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder = DataFolder::defaultPath();
    std::uint64_t seed = std::random_device{}();
    return runProgram("crumbtrail", "A match-3 bakery picnic.", argc, argv, [&](CLI::App& program) {
        program.add_option("--data-dir", dataFolder, "The folder for the save, the log and your own settings.json");
        program.add_option("--seed", seed, "The same seed and moves give the same game")->check(kSeed);
        program.callback([&] { play(dataFolder, seed); });
    });
}
