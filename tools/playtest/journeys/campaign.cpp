/*
 * Plays the levels in order on one driver, repeating each until it is won. An attempt enters the
 * level from wherever the game stands, plays it, and then either leaves through the result panel
 * or restarts the game. The stars seen at each win are kept here, apart from the game, and the
 * save is compared with them after every attempt and every restart.
 */
#include "playtest/journeys/campaign.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "level_screen/game_ui_manager.h"
#include "platform/core/random.h"
#include "platform/scene/world.h"
#include "platform/system/wall_clock.h"
#include "player_data/config_data.h"
#include "player_data/game_data_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/journeys/audit.h"
#include "playtest/journeys/wayfinding.h"
#include "playtest/level_play.h"

namespace crumb {
namespace {

/// Fixed, so that a seed meets the same daily rewards whenever it is run.
constexpr LocalTime kFirstLaunch{.year = 2025, .month = 12, .day = 20, .hour = 17};
constexpr int kMostAttemptsAtALevel = 200;
constexpr int kAttemptsPerRestart = 12;
// Longer than a day, so a break begun after 18:00 can skip a whole calendar day.
constexpr int kLongestBreakSeconds = 30 * 3600;

class Campaign {
public:
    explicit Campaign(const DriverOptions& options) : game_(options), whim_(options.seed) {
        // The driver has opened the save but not started the game, so the first frame already sees
        // this date.
        WallClock::set(static_cast<double>(kFirstLaunch.toUnixSeconds()));
        walkToMap(game_);
        if (playerData().data.level_num != 0) throw std::runtime_error("the campaign needs an empty save");
    }

    void win(int level) {
        for (int tries = 0; tries < kMostAttemptsAtALevel; ++tries) {
            enter(level);
            const bool won = attempt(level);
            // About one attempt in twelve ends in a restart with the result still showing, so a
            // win must have been saved by then.
            if (whim_.range(0, kAttemptsPerRestart) == 0) {
                relaunch();
            } else {
                leaveResult(won);
            }
            if (won) return;
        }
        throw std::runtime_error(fmt::format("not won in {} attempts", kMostAttemptsAtALevel));
    }

    /// Judges what is on the disk, not what is in memory.
    nlohmann::ordered_json finish() {
        relaunch();
        return {{"levels_won", playerData().data.level_num.get()},
                {"attempts", attempts_},
                {"stars", starsOnRecord()},
                {"restarts", restarts_},
                {"waits_for_lives", waitsForLives_}};
    }

private:
    // One step a second until the level is open, which it may already be after a lost attempt was
    // restarted.
    void enter(int level) {
        const std::string button = std::to_string(level);
        for (float spent = 0; !isLevelOpen(); ++spent) {
            if (spent > Driver::kPatience) throw std::runtime_error("the map does not lead into the level");
            if (Commondata::HeartNumber == 0) waitForLives();
            const bool chosen = playerData().getLevelNumber() == level;
            // PlayGame counts only while the wanted level is the chosen one. Otherwise clearMap
            // goes first, and the level's own button is tapped only when clearMap reports nothing
            // done.
            if (!(chosen && tapAnyOf(game_, {"PlayGame"})) && !clearMap(game_)) tapAnyOf(game_, {button});
            game_.wait(1);
        }
    }

    void waitForLives() {
        ++waitsForLives_;
        // Called with no lives left, so the time for a full set must pass; the extra second puts
        // the clock beyond the last one.
        WallClock::advance(kMaxLives * ConfigData::every_heart_need_time + 1);
        game_.waitFor("the lives to come back", [] { return Commondata::HeartNumber == kMaxLives; });
    }

    bool attempt(int level) {
        ++attempts_;
        if (levelScreen().currentLevel != level) throw std::runtime_error("another level opened");
        playLevel(game_);
        const bool won = isLevelWon();
        // Must come before the audit, which expects the new win in both places. After a loss the
        // list stays as it was, and so must the save.
        if (won) starsSeen_.push_back(levelScreen().starStatus);
        audit();
        return won;
    }

    /// Mostly by the big button, as players do, and sometimes by the small cross.
    void leaveResult(bool won) {
        const bool byCross = whim_.range(0, 4) == 0;
        if (won) {
            game_.tap(byCross ? "CloseWinPanel" : "GotoNextLevel");
        } else {
            game_.tap(byCross ? "CloseLosePanel" : "RestartGame");
        }
        // The avatar walks on and the next popup opens by itself.
        game_.wait(2);
    }

    void relaunch() {
        ++restarts_;
        game_.restart();
        // The clock moves while the game is closed, so the game meets the whole break when it
        // starts again.
        WallClock::advance(whim_.range(0, kLongestBreakSeconds));
        walkToMap(game_);
        audit();
    }

    /// The save must hold exactly the wins and the stars that the level screen showed.
    void audit() const {
        auditProgress();
        std::vector<int> saved;
        for (int level = 1; level <= playerData().data.level_num; ++level) {
            saved.push_back(playerData().getLevelStars(level));
        }
        // Lengths are compared too: after wins with 3 and 2 stars, a save that knows only the
        // first level gives {3} against {3, 2} and throws.
        if (saved != starsSeen_) throw std::runtime_error("the saved stars are not those that were won");
    }

    Driver game_;
    Random whim_;
    std::vector<int> starsSeen_;
    int attempts_ = 0;
    int restarts_ = 0;
    int waitsForLives_ = 0;
};

}  // namespace

void playCampaign(const DriverOptions& options, int lastLevel, std::ostream& out) {
    Campaign campaign{options};
    for (int level = 1; level <= lastLevel; ++level) {
        try {
            campaign.win(level);
        } catch (const std::exception& fault) {
            throw std::runtime_error(fmt::format("level {}: {}", level, fault.what()));
        }
    }
    // Outside the loop's try, so a fault in the last restart is reported without a level number.
    out << campaign.finish().dump() << std::endl;
}

}  // namespace crumb
