/*
 * Expands the request into a list of level and seed pairs, plays each in a game of its own inside
 * a worker, and prints one line of JSON for each. Workers hand back only text, so the parent
 * parses the line again to count faults. A run that throws is reported like one that crashed, and
 * the remaining runs still go on.
 */
#include "playtest/bot/bot_runs.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "board_engine/game_manager.h"
#include "level_screen/game_ui_manager.h"
#include "platform/core/game_time.h"
#include "playtest/bot/bot.h"
#include "playtest/level_play.h"
#include "playtest/workers.h"

namespace crumb {
namespace {

using Json = nlohmann::ordered_json;

struct Run {
    Json level;  // a number or a file
    std::uint64_t seed;
};

std::vector<Run> listRuns(const BotRuns& request, std::uint64_t firstSeed) {
    std::vector<Run> runs;
    const auto add = [&](const Json& level) {
        // Each level gets the same seeds: with 3 runs and a first seed of 10 these are 10, 11 and
        // 12.
        for (int k = 0; k < request.runs; ++k) runs.push_back({level, firstSeed + static_cast<std::uint64_t>(k)});
    };
    // At most six digits, so std::stoi cannot overflow. "12" leaves the second group unmatched and
    // means 12 to 12; whatever does not fit the pattern entirely, such as "1234567", is taken as a
    // file.
    const std::regex numbers{R"((\d{1,6})(?:-(\d{1,6}))?)"};
    for (const std::string& word : request.levels) {
        std::smatch range;
        if (!std::regex_match(word, range, numbers)) {
            add(word);
            continue;
        }
        const int first = std::stoi(range[1]);
        const int last = range[2].matched ? std::stoi(range[2]) : first;
        // Thrown while listing, before any run has started.
        if (last < first) throw std::runtime_error(fmt::format("the range {} is empty", word));
        for (int level = first; level <= last; ++level) add(level);
    }
    return runs;
}

// Also the starting point for play(), so the shared keys come in the same order on each line.
Json faultReport(const Run& run, const std::string& fault) {
    return {{"level", run.level}, {"seed", run.seed}, {"result", "fault"},   {"fault", fault},     {"moves", 0},
            {"score", 0},         {"stars", 0},       {"game_seconds", 0.0}, {"wall_seconds", 0.0}};
}

Json play(const Run& run, const BotRuns& request, const std::filesystem::path& dataFolder) {
    Driver game{{.dataFolder = dataFolder, .seed = run.seed}};
    const auto began = std::chrono::steady_clock::now();
    // Assumes a fault until the level has ended and the assets are checked; an exception on the
    // way only has to add its text.
    Json report = faultReport(run, "");
    PlayedLevel played;
    try {
        if (!request.tutorial) skipTutorials();
        // dump() would put quotes around a file name, so text is taken out with get().
        openLevel(game, run.level.is_string() ? run.level.get<std::string>() : run.level.dump(), request.hexagon);
        played = playLevel(game, request.thinkingSeconds);
        // Inside the try, so that a missing asset turns even a finished level into a fault.
        Driver::checkAssets();
        report["result"] = isLevelWon() ? "won" : "lost";
        report["fault"] = nullptr;
    } catch (const std::exception& fault) {
        report["fault"] = fault.what();
    }
    // A fault can come before the level opens, and then the zeros of the template stay.
    if (isLevelOpen()) {
        report["moves"] = gm().moves;
        report["score"] = gm().score;
        report["stars"] = isLevelWon() ? levelScreen().starStatus : 0;
    }
    report["allowed_moves"] = played.allowedMoves;
    report["first_swap_value"] = std::round(played.firstSwapValue * 10) / 10;
    report["game_seconds"] = std::round(gameTime().realNow * 100) / 100;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    report["wall_seconds"] = std::round(took.count() * 1e5) / 1e5;
    return report;
}

std::string asLine(const Json& report) {
    // An indent of -1 keeps the report on one line. Fault texts may hold bytes that are not UTF-8;
    // the replace handler substitutes them where dump() would otherwise throw.
    return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void playBotRuns(const BotRuns& request, const DriverOptions& options, std::ostream& out) {
    const std::vector<Run> runs = listRuns(request, options.seed);
    const size_t cores = request.jobs > 0 ? static_cast<size_t>(request.jobs) : std::thread::hardware_concurrency();
    int faults = 0;
    // A save belongs to one game at a time.
    runInWorkers(
        runs.size(), options.dataFolder.empty() ? cores : 1,
        [&](size_t run) { return asLine(play(runs[run], request, options.dataFolder)); },
        [&](size_t run, const std::optional<std::string>& answer) {
            // No answer means that the worker died before it could report.
            const std::string line = answer.value_or(asLine(faultReport(runs[run], "the game crashed")));
            if (Json::parse(line)["result"] == "fault") ++faults;
            // Flushed at once, so that finished runs can be read while others are still going.
            out << line << std::endl;
        });
    if (faults > 0) throw std::runtime_error(fmt::format("{} of {} runs ended in a fault", faults, runs.size()));
}

}  // namespace crumb
