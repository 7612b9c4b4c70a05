// `playtest bot`: many seeded runs of the bot, spread over the cores.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/bot/bot.h"
#include "playtest/driver.h"

namespace crumb {

struct BotRuns {
    std::vector<std::string> levels;  ///< Numbers, ranges such as "1-270", or files.
    int runs = 1;
    int jobs = 0;  ///< 0: one a core.
    bool hexagon = false;
    bool tutorial = false;
    float thinkingSeconds = kThinkingSeconds;  ///< The wait before each move.
};

/// Prints a line of JSON for each run, in order. Throws at the end when any run was a fault.
void playBotRuns(const BotRuns& request, const DriverOptions& options, std::ostream& out);

}  // namespace crumb
