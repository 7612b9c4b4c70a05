// `playtest`: the real game, played without a window. Results go to standard output, the log to standard error.
#include <fstream>

#include "platform/system/command_line.h"
#include "platform/system/log_setup.h"
#include "player_data/game_limits.h"
#include "playtest/bot/bot_runs.h"
#include "playtest/journeys/campaign.h"
#include "playtest/journeys/gallery.h"
#include "playtest/journeys/monkey_runs.h"
#include "playtest/script.h"

namespace {
using namespace crumb;

/// Every verb's options. A verb fails by throwing.
struct Options {
    DriverOptions driver;
    std::string script;
    BotRuns bot;
    int lastLevel = kLevelCount;
    int minutes = 30;
    bool everyButton = false;
    std::string folder;
};

// Adds a verb with the options that the verbs share. The callback keeps a reference to options and
// reads it after parsing, so options must live until then. The verbs write their seed and data
// folder into the same fields, which works because main admits one verb at a time.
CLI::App& addVerb(CLI::App& program, const char* name, const char* description, Options& options,
                  void (*work)(const Options&)) {
    CLI::App& verb = *program.add_subcommand(name, description);
    verb.add_option("--seed", options.driver.seed, "The same seed and inputs give the same game")->check(kSeed);
    verb.add_option("--data-dir", options.driver.dataFolder, "The folder of the save; a throw-away one by default");
    verb.callback([&options, work] { work(options); });
    return verb;
}

void run(const Options& options) {
    std::ifstream file;
    // For - the file stays closed, and that is how the last line tells which stream to read.
    if (options.script != "-") {
        // On some platforms a directory opens like a file and then gives no lines, so it would
        // pass for an empty script.
        if (!std::filesystem::is_directory(options.script)) file.open(options.script);
        if (!file.is_open()) throw std::runtime_error("cannot read " + options.script);
    }
    // Made after the file is open, so that an unreadable path fails before a game starts.
    Driver game{options.driver};
    runScript(game, file.is_open() ? file : std::cin, std::cout);
}

// Bounds are checked while parsing, so a verb's function gets values that are already within them.
void addVerbs(CLI::App& program, Options& options) {
    addVerb(program, "run", "Plays a script, a command a line", options, run)
        .add_option("SCRIPT", options.script, "A file, or - for standard input")
        ->required();

    CLI::App& bot = addVerb(program, "bot", "Has the bot play levels", options,
                            [](const Options& given) { playBotRuns(given.bot, given.driver, std::cout); });
    bot.add_option("LEVEL", options.bot.levels, "Numbers, ranges such as 1-270, or level files")->required();
    bot.add_option("--runs", options.bot.runs, "Runs a level; run k uses the seed plus k")->check(CLI::PositiveNumber);
    bot.add_option("--jobs", options.bot.jobs, "Runs at a time; one a core by default")->check(CLI::PositiveNumber);
    bot.add_flag("--hex", options.bot.hexagon, "Plays on hexagons");
    bot.add_flag("--tutorial", options.bot.tutorial, "Follows the tutorials instead of counting them as seen");
    bot.add_option("--tempo", options.bot.thinkingSeconds, "Seconds of thought before each move; 1.5 by default")
        ->check(CLI::Range(0.0F, 60.0F));

    addVerb(program, "campaign", "Plays the whole game from an empty save", options,
            [](const Options& given) { playCampaign(given.driver, given.lastLevel, std::cout); })
        .add_option("--to", options.lastLevel, "The level whose win ends it")
        ->check(CLI::Range(1, kLevelCount));

    addVerb(program, "gallery", "Takes a picture of every screen", options,
            [](const Options& given) { writeGallery(given.folder, given.driver.seed, std::cout); })
        .add_option("DIR", options.folder, "Where the pictures go")
        ->required();

    CLI::App& monkey = addVerb(program, "monkey", "Touches everything at random", options, [](const Options& given) {
        playMonkey(given.driver, given.minutes, given.everyButton, std::cout);
    });
    // PositiveNumber refuses 0, with which playMonkey would make no outing and still report
    // success.
    monkey.add_option("--minutes", options.minutes, "Game minutes; 30 by default")->check(CLI::PositiveNumber);
    monkey.add_flag("--every-button", options.everyButton, "Fails when a button that needs no server was never tapped");
}

}  // namespace

int main(int argc, char** argv) {
    // Goes first, so that nothing logged later lands among the results on standard output.
    logToStandardError();
    // Declared outside the lambda, because the verbs' callbacks refer to it after addVerbs has
    // returned.
    Options options;
    return runProgram("playtest", "Plays Crumbtrail without a window.", argc, argv, [&](CLI::App& program) {
        addVerbs(program, options);
        // Zero is allowed here so that the callback below can say in its own words what is needed;
        // more than one verb is not taken.
        program.require_subcommand(0, 1);
        program.callback([&program] {
            if (program.get_subcommands().empty()) throw std::runtime_error("a verb is needed; see --help");
        });
    });
}
