// `playtest`: the real game, played without a window. Results go to standard output, the log to standard error.
#include <fstream>

#include "platform/system/command_line.h"
#include "platform/system/log_setup.h"
#include "playtest/script.h"

namespace {
using namespace crumb;

/// Every verb's options. A verb fails by throwing.
struct Options {
    DriverOptions driver;
    std::string script;
};

CLI::App& addVerb(CLI::App& program, const char* name, const char* description, Options& options,
                  void (*work)(const Options&)) {
    CLI::App& verb = *program.add_subcommand(name, description);
    verb.add_option("--seed", options.driver.seed, "The same seed and inputs give the same game");
    verb.add_option("--data-dir", options.driver.dataFolder, "The folder of the save; a throw-away one by default");
    verb.callback([&options, work] { work(options); });
    return verb;
}

void run(const Options& options) {
    std::ifstream file;
    if (options.script != "-") {
        if (!std::filesystem::is_directory(options.script)) file.open(options.script);
        if (!file.is_open()) throw std::runtime_error("cannot read " + options.script);
    }
    Driver game{options.driver};
    runScript(game, file.is_open() ? file : std::cin, std::cout);
}

void addVerbs(CLI::App& program, Options& options) {
    addVerb(program, "run", "Plays a script, a command a line", options, run)
        .add_option("SCRIPT", options.script, "A file, or - for standard input")
        ->required();
}

}  // namespace

int main(int argc, char** argv) {
    logToStandardError();
    Options options;
    return runProgram("playtest", "Plays Crumbtrail without a window.", argc, argv, [&](CLI::App& program) {
        addVerbs(program, options);
        program.require_subcommand(0, 1);
        program.callback([&program] {
            if (program.get_subcommands().empty()) throw std::runtime_error("a verb is needed; see --help");
        });
    });
}
