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
    const App app{dataFolder, seed};
    Desktop desktop{"Crumbtrail", "app/icon"};
    logToFile(dataFolder / DataFolder::kLogFile);
    setUpGame(app);
    openScene(settings().firstScene);
    desktop.run();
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
