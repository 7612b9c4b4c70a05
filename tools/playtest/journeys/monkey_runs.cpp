/*
 * Sends a random player through the game in outings of up to five game minutes and reports where
 * it has been. playMonkey gives each outing the next seed and one shared Footprints. An Outing
 * sets the clock, mostly invents a save, starts in a random scene and then has the progress
 * audited after each antic. Now and then it restarts the game, or inspects whether an open level
 * can be finished and the menu reached. A fault leaves playMonkey as an exception that names the
 * outing's seed.
 */
#include "playtest/journeys/monkey_runs.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "map_scene/menu_habits.h"
#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/system/host.h"
#include "platform/system/settings.h"
#include "platform/system/wall_clock.h"
#include "player_data/game_data_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/journeys/audit.h"
#include "playtest/journeys/monkey.h"
#include "playtest/journeys/wayfinding.h"
#include "playtest/level_play.h"
#include "scenes/level/level_scene.h"

namespace crumb {
namespace {

constexpr int kOutingMinutes = 5;
// 86,400 seconds of 10,000,000 ticks, so a tick is 100 nanoseconds.
constexpr std::int64_t kTicksADay = 864'000'000'000;
constexpr int kAnticsPerInspection = 200;
constexpr int kAnticsPerRestart = 300;

/// Brings the continue offer and the lose panel within a monkey's span of attention.
void cutShort(LevelScene& scene) {
    scene.wc.allowedMoves = std::min(scene.wc.allowedMoves, 6);
}

// One save and its monkey, through as many restarts as chance brings. monkey_ refers to game_,
// which is therefore declared first, and the kill callback holds this, so an Outing must stay
// where it was made.
class Outing {
public:
    // The inverted seed gives the outing's own choices another sequence than the monkey's, while
    // both still follow from the one seed.
    Outing(const DriverOptions& options, Footprints& footprints)
        : game_(options), random_(~options.seed), monkey_(game_, options.seed, footprints) {
        constexpr LocalTime kNewYear{.year = 2025};
        // Set before inventProgress, which counts the first run back from this clock. 100,000,000
        // seconds span a little over three years.
        WallClock::set(static_cast<double>(kNewYear.toUnixSeconds() + random_.range(0, 100'000'000)));
        // A save that was named on the command line is played as it is.
        if (options.dataFolder.empty() && random_.range(0, 6) != 0) inventProgress();
        launch();
        monkey_.onKill([this] { relaunch(); });
    }

    /// Gives the game seconds that it took, the last way out included.
    double play(double seconds) {
        while (secondsPlayed() < seconds) {
            monkey_.act();
            auditProgress();
            // A quit is followed by a restart at once; otherwise about one antic in 300 brings
            // one.
            if (Host::quitRequested() || random_.range(0, kAnticsPerRestart) == 0) relaunch();
            if (random_.range(0, kAnticsPerInspection) == 0) inspect();
        }
        inspect();
        return secondsPlayed();
    }

private:
    double secondsPlayed() const { return earlierSeconds_ + gameTime().realNow; }

    void inventProgress() {
        // The tutorials, gifts and map guides crowd into the first levels.
        const int furthest = random_.pick(kFurthestLevels);
        const int won = random_.range(0, 4) == 0 ? random_.pick(kBeforeAGift) : random_.range(0, furthest + 1);
        std::string stars;
        // One digit a level, in order: 213 means two stars in level 1, one in level 2 and three in
        // level 3.
        for (int level = 1; level <= won; ++level) stars += std::to_string(random_.range(1, kMaxStars + 1));
        playerData().SyncLevelData(stars);
        playerData().setLevelNum(won);
        playerData().ChangeGuideLevelgameL(won - 1);
        Prefs::setInt(kStarTotalKey, starsOnRecord());
        playerData().addConin_Count(random_.range(0, random_.pick(kFattestPurses)));
        playerData().setHeartNum(random_.range(1, kMaxLives + 1));
        // A mission is offered on each day from the first run, and a few days have passed since.
        const std::int64_t sinceFirstRun = random_.range(0, kMissionCount + 3) * kTicksADay + random_.range(0, 1000);
        // A draw of 2 days puts the first run 48 hours and up to 1000 ticks before the clock's
        // present.
        Prefs::setString(kFirstRunKey, std::to_string(WallClock::localTicks() - sinceFirstRun));
        for (int mission = 0; mission < kMissionCount; ++mission) {
            // 0 calls both UnlockMission and GetMission, 1 stops after unlocking, and the other
            // draws leave the mission alone.
            const int way = random_.range(0, 6);
            if (way <= 1) playerData().UnlockMission(mission, 1);
            if (way == 0) playerData().GetMission(mission);
        }
        // Draws from -2 to 0 give no pet, so about half of the invented saves have none.
        for (int pets = random_.range(-2, 4); pets > 0; --pets) adoptPet();
    }

    void adoptPet() {
        const int pet = random_.range(0, kPetCount);
        playerData().BuyPets(pet);
        playerData().SetCurrentPetId(pet);
        for (int left = random_.range(0, kMaxPetLevel); left > 0; --left) playerData().ChangePetLevel(pet);
    }

    void launch() {
        static constexpr std::array kFirstScenes{"Loading", "LoadScene",  "LoadScene", "map",
                                                 "map",     "GameScene",  "GameScene", "GameScene",
                                                 "Title",   "LevelScene", "AdsTest"};
        settings().ads = random_.range(0, 2) == 0 ? "off" : "local";
        settings().adsFail = random_.range(0, 5) == 0;
        settings().testMode = random_.range(0, 6) == 0;
        // GameScene may be the first scene, and it opens the level of this number. The limit keeps
        // a current level beyond the last one from being asked for.
        playerData().setLevelNumber(std::min(playerData().getCurrentLevelNum(), kLevelCount));
        if (random_.range(0, 3) == 0) levelOverride().adjust = cutShort;
        game_.loadScene(random_.pick(kFirstScenes));
    }

    void relaunch() {
        // Taken before the restart, because the new game's clock does not include the seconds of
        // the old one.
        earlierSeconds_ = secondsPlayed();
        game_.restart();
        launch();
    }

    /// Whatever the monkey has done, a level can still be played to its end, and the menu and the map be reached.
    void inspect() {
        monkey_.liftFinger();
        game_.wait(1);
        // In about a third of the cases an open level is left unfinished, so that walkToMenu has
        // to give it up.
        if (isLevelOpen() && random_.range(0, 3) != 0) finishLevel();
        walkToMenu(game_);
        if (random_.range(0, 2) == 0) walkToMap(game_);
        auditProgress();
        Driver::checkAssets();
    }

    void finishLevel() {
        // The condition acts as well as tests: on each look it closes a popup or does the
        // tutorial's next step. It holds once nothing was left to close, the game is not paused,
        // and the level is gone, has ended or runs without a tutorial.
        game_.waitFor("the level to go on", [this] {
            if (dismissPopup(game_) || Commondata::pause) return false;
            return !isLevelOpen() || hasLevelEnded() || !obeyTutorial(game_);
        });
        if (isLevelOpen() && gm().gameState() != GameState::GameOver) playLevel(game_);
    }

    static constexpr std::array kFurthestLevels{12, 60, kLevelCount, kLevelCount};
    static constexpr std::array kBeforeAGift{4, 11, 17, 24};
    static constexpr std::array kFattestPurses{1'000, 8'000, 60'000, 400'000};

    Driver game_;
    Random random_;
    Monkey monkey_;
    double earlierSeconds_ = 0;
};

std::vector<std::string> neverReached(const std::map<std::string, int>& counts) {
    std::vector<std::string> names;
    for (const auto& [name, count] : counts) {
        if (count == 0) names.push_back(name);
    }
    return names;
}

/// What only a server's answer shows: the promotion, the more-apps page, and the friends panel once signed in.
bool needsAServer(std::string_view button) {
    static constexpr std::array kOnline = std::to_array<std::string_view>(
        {"CancelSync", "GetUserData", "HideFriendListFullPanel", "HideMoreApp", "ShowMoreApp", "HidePromoWindow",
         "OkBtn", "PlayBtn", "PromoButton", "ShowPromoWindow"});
    return std::ranges::find(kOnline, button) != kOnline.end();
}

}  // namespace

void playMonkey(const DriverOptions& options, int minutes, bool everyButton, std::ostream& out) {
    Footprints footprints;
    double seconds = 0;
    DriverOptions next = options;
    // Twelve minutes make outings of 5, 5 and 2 minutes, with the seeds s, s + 1 and s + 2.
    for (int left = minutes; left > 0; left -= kOutingMinutes, ++next.seed) {
        // A crash leaves no other word of where it was.
        logWarning("The monkey sets out with the seed {}", next.seed);
        try {
            seconds += Outing{next, footprints}.play(std::min(left, kOutingMinutes) * 60);
        } catch (const std::exception& fault) {
            throw std::runtime_error(fmt::format("seed {}: {}", next.seed, fault.what()));
        }
    }
    const std::vector<std::string> untapped = neverReached(footprints.buttons);
    const nlohmann::ordered_json report{
        {"game_minutes", std::lround(seconds / 60)},   {"antics", footprints.scenes},
        {"popups", footprints.popups.size()},          {"popups_not_seen", neverReached(footprints.popups)},
        {"buttons", footprints.buttons.size()},        {"buttons_not_tapped", untapped},
        {"early_minimises", footprints.earlyMinimises}};
    // Written before the check below, so a run that fails for an untapped button still leaves its
    // report.
    out << report.dump() << std::endl;
    std::vector<std::string> missed;
    std::ranges::copy_if(untapped, std::back_inserter(missed), [](const auto& name) { return !needsAServer(name); });
    if (everyButton && !missed.empty())
        throw std::runtime_error(fmt::format("no button was tapped of [{}]", fmt::join(missed, ", ")));
}

}  // namespace crumb
