// `levels`: makes the level files from their recipes, checks level files, and draws a level.
#include <spdlog/spdlog.h>

#include "level_rules/level_file_manager.h"
#include "levels/draw.h"
#include "levels/make.h"
#include "platform/assets/asset_folder.h"
#include "platform/system/command_line.h"
#include "platform/system/log_setup.h"

namespace {
using namespace crumb;

// The values given here are the defaults when an argument is left out. `recipes` is a relative
// path, so it depends on the directory the tool is run from.
struct Options {
    std::vector<std::filesystem::path> files;
    std::filesystem::path recipes = "assets/levels";
    std::filesystem::path folder = assetFolder() / "LevelData";
    DrawOptions draw;
};

// Goes on after a refused file, so that one run reports them all. Other exceptions than
// `LevelFileError` are passed on.
bool checkFiles(const std::vector<std::filesystem::path>& files) {
    bool allGood = true;
    for (const std::filesystem::path& file : files) {
        try {
            // The level itself is dropped; what counts is whether reading it throws.
            LevelMapManager::readLevelMapXmlFile(file);
        } catch (const LevelFileError& error) {
            std::cout << error.what() << '\n';
            allGood = false;
        }
    }
    return allGood;
}

void addMake(CLI::App& program, Options& options) {
    CLI::App& make = *program.add_subcommand("make", "Turns recipes into level files");
    make.add_option("RECIPES", options.recipes, "A recipe file or a folder of them; assets/levels by default");
    make.add_option("FOLDER", options.folder, "Where the level files go; the game's own by default");
    // Runs once the arguments are parsed, so it sees the paths given by the user. It keeps a
    // reference, hence `options` must outlive the parsing.
    make.callback([&options] { makeLevels(readRecipes(options.recipes), options.folder); });
}

void addDraw(CLI::App& program, DrawOptions& options) {
    CLI::App& draw = *program.add_subcommand("draw", "Draws a level as the player first sees it");
    draw.add_option("LEVEL", options.level, "A level's number or its file")->required();
    draw.add_option("PICTURE", options.picture, "The PNG file to write")->required();
    // Without this flag a level file still gets hexagons if the index lists it.
    draw.add_flag("--hex", options.hexagons, "On hexagons, whatever the index says");
    draw.add_flag("--grid", options.grid, "With the grid's construction lines");
    draw.add_option("--seed", options.seed, "Decides the free colours");
    draw.callback([&options] { drawLevel(options); });
}

}  // namespace

int main(int argc, char** argv) {
    logToStandardError();
    spdlog::set_level(spdlog::level::warn);
    Options options;
    // Set by the `check` callback, since a refused file is no error to the command line parser.
    bool allGood = true;
    const int status = runProgram("levels", "Makes, checks and draws levels.", argc, argv, [&](CLI::App& program) {
        CLI::App& check = *program.add_subcommand("check", "Prints a line for each level file that the game refuses");
        check.add_option("FILE", options.files, "Level files")->required();
        check.callback([&] { allGood = checkFiles(options.files); });
        addMake(program, options);
        addDraw(program, options.draw);
        // A call without a subcommand is refused instead of doing nothing.
        program.require_subcommand(1);
    });
    // A refused file makes the exit status 1 even though the parsing went well.
    return allGood ? status : 1;
}
