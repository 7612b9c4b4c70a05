#include "playtest/journeys/monkey_runs.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "board_engine/constants.h"
#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "map_scene/menu_habits.h"
#include "map_scene/shop/offers.h"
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
constexpr std::int64_t kTicksADay = 864'000'000'000;
constexpr int kAnticsPerInspection = 200;
constexpr int kAnticsPerRestart = 300;

/// Brings the continue offer and the lose panel within a monkey's span of attention.
void cutShort(LevelScene& scene) {
    scene.wc.allowedMoves = std::min(scene.wc.allowedMoves, 6);
}

/// Most outings set out to reach a corner of the game that chance alone seldom finds, each with a save that leads
/// there.
enum class Purpose { Roam, Missions, Continue, Pets, Tutorial, LevelEnds, Shop, TestPage };

/// The outing with the seed S has the purpose S % 12, so that any twelve outings in a row, an hour, have them all, and
/// those that take longest twice. Drawn from the seed alone, it comes again when an outing is played again.
constexpr std::array kPurposes{Purpose::Roam,     Purpose::Missions, Purpose::Continue,  Purpose::Pets,
                               Purpose::Tutorial, Purpose::Shop,     Purpose::LevelEnds, Purpose::Missions,
                               Purpose::TestPage, Purpose::Continue, Purpose::Pets,      Purpose::LevelEnds};

/// Into a level and through its panels and offers, from wherever the monkey is.
constexpr std::array kWaysToPlay = std::to_array<std::string_view>(
    {"OfferVideo", "buyMoreConfirm", "CancelVisitVideoAddMoves", "hidePausePanel", "RestartGame", "GotoNextLevel",
     "PlayGame", "openPlayPanel", "RoomPlayButton", "PlayButton", "startButtonClick", "TestScene", "levelButtonclick"});
/// Out of a level or a test page, towards the start menu.
constexpr std::array kWaysOut = std::to_array<std::string_view>(
    {"ExitGame", "ExitButton", "showPausePanel", "startButtonClick", "TestScene", "levelButtonclick"});

template <std::size_t N, std::size_t M = 0>
std::vector<Errand::Way> joined(const std::array<std::string_view, N>& first,
                                const std::array<std::string_view, M>& then = {}) {
    std::vector<Errand::Way> ways;
    for (const std::string_view button : first) ways.push_back({button, {}});
    for (const std::string_view button : then) ways.push_back({button, {}});
    return ways;
}

Errand errandFor(Purpose purpose) {
    switch (purpose) {
        case Purpose::Roam: return {};
        case Purpose::Missions: {
            // Bought, a mission whose level is behind shows its reward at once. A tap while the popup still moves in
            // may miss, so a mission left on offer is bought again.
            static constexpr std::array kNames = std::to_array<std::string_view>(
                {"BuyMission 0", "GetReward 0", "BuyMission 1", "GetReward 1", "BuyMission 2", "GetReward 2",
                 "BuyMission 3", "GetReward 3", "BuyMission 4", "GetReward 4", "BuyMission 5", "GetReward 5",
                 "BuyMission 6", "GetReward 6"});
            constexpr std::array kThere =
                std::to_array<std::string_view>({"BuyMission ", "CookiePanelShow", "RoomPlayButton", "PlayButton"});
            return {{kNames.begin(), kNames.end()}, joined(kThere, kWaysOut)};
        }
        case Purpose::Continue:
            // Too poor to pay for a continue, it is pointed to the video, then gives up at the next offer.
            return {{"buyMoreConfirm", "OfferVideo", "WatchVideo", "CancelVisitVideoAddMoves", "CloseLosePanel",
                     "CloseWinPanel"},
                    joined(kWaysToPlay),
                    true};
        case Purpose::Pets: {
            // The egg takes a while to hatch; a monkey that went away before it did buys another. A touch on a panel
            // that still pops up may miss, and is made again.
            constexpr std::array kThere =
                std::to_array<std::string_view>({"ShowPetInfo ", "IknowBtnClick", "PlayButton", "backLoadingScene"});
            std::vector<Errand::Way> ways{
                {"buyPets", "CloseBuyPet"}, {"buyPet", "CloseBuyPet"}, {"UpgradeButton", "OnclickUpgrade"}};
            std::ranges::copy(joined(kThere, kWaysOut), std::back_inserter(ways));
            return {{"buyPet", "buyPets", "CloseBuyPet", "UpgradeButton", "OnclickUpgrade", "ColseUpgradeButton"},
                    ways};
        }
        case Purpose::Tutorial: return {{"ShowNextGuide"}, joined(kWaysToPlay), true};
        case Purpose::LevelEnds:
            // With one life left, a loss leads to the lives panel; the title's test page only shows in test mode.
            return {{"levelButtonclick", "CloseWinPanel", "CloseLosePanel", "CloseMyself"}, joined(kWaysToPlay), true};
        case Purpose::Shop: {
            std::vector<std::string_view> offers;
            for (const Offer& offer : kBoosterOffers) offers.emplace_back(offer.handlerName);
            for (const Offer& offer : kPackageOffers) offers.emplace_back(offer.handlerName);
            constexpr std::array kThere = std::to_array<std::string_view>({"ShopShow", "RoomPlayButton", "PlayButton"});
            return {offers, joined(kThere, kWaysOut)};
        }
        case Purpose::TestPage:
            // Every launch opens the test page, and each of its last three buttons leaves it for another scene.
            return {{"showMoreAppPanel", "closeMoreAppPanel", "Clear", "AdsScene", "Back", "TestScene"},
                    {},
                    false,
                    "AdsTest"};
    }
    return {};
}

class Outing {
public:
    Outing(const DriverOptions& options, Footprints& footprints)
        : game_(options),
          random_(~options.seed),
          monkey_(game_, options.seed, footprints),
          purpose_(kPurposes.at(options.seed % kPurposes.size())) {
        constexpr LocalTime kNewYear{.year = 2025};
        WallClock::set(static_cast<double>(kNewYear.toUnixSeconds() + random_.range(0, 100'000'000)));
        // A save that was named on the command line is played as it is.
        invented_ = options.dataFolder.empty() && (purpose_ != Purpose::Roam || random_.range(0, 6) != 0);
        if (invented_) {
            inventProgress();
            shapeForPurpose();
        }
        monkey_.setErrand(errandFor(purpose_));
        launch();
        monkey_.onKill([this] { relaunch(); });
    }

    /// Gives the game seconds that it took, the last way out included.
    double play(double seconds) {
        while (secondsPlayed() < seconds) {
            monkey_.act();
            auditProgress();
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
        for (int level = 1; level <= won; ++level) stars += std::to_string(random_.range(1, kMaxStars + 1));
        playerData().SyncLevelData(stars);
        playerData().setLevelNum(won);
        playerData().ChangeGuideLevelgameL(won - 1);
        Prefs::setInt(kStarTotalKey, starsOnRecord());
        playerData().addConin_Count(random_.range(0, random_.pick(kFattestPurses)));
        playerData().setHeartNum(random_.range(1, kMaxLives + 1));
        // A mission is offered on each day from the first run, and a few days have passed since.
        const std::int64_t sinceFirstRun = random_.range(0, kMissionCount + 3) * kTicksADay + random_.range(0, 1000);
        Prefs::setString(kFirstRunKey, std::to_string(WallClock::localTicks() - sinceFirstRun));
        for (int mission = 0; mission < kMissionCount && purpose_ != Purpose::Missions; ++mission) {
            const int way = random_.range(0, 6);
            if (way <= 1) playerData().UnlockMission(mission, 1);
            if (way == 0) playerData().GetMission(mission);
        }
        for (int pets = random_.range(-2, 4); pets > 0; --pets) adoptPet();
    }

    void adoptPet(int highestLevel = kMaxPetLevel - 1) {
        const int pet = random_.range(0, kPetCount);
        playerData().BuyPets(pet);
        playerData().SetCurrentPetId(pet);
        for (int left = random_.range(0, highestLevel + 1); left > 0; --left) playerData().ChangePetLevel(pet);
    }

    /// The state that shows the buttons of the outing's purpose, over the invented progress. The purse of a continue
    /// is emptied at each launch instead.
    void shapeForPurpose() {
        static constexpr std::array kBeforeANextButton{9, 14, 22, 26, 235, 236};
        const auto winUpTo = [](int won) {
            playerData().SyncLevelData(std::string(won, '3'));
            playerData().setLevelNum(won);
            playerData().ChangeGuideLevelgameL(won - 1);
            Prefs::setInt(kStarTotalKey, starsOnRecord());
        };
        switch (purpose_) {
            case Purpose::Missions: {
                // Every mission is on offer, none bought, every level asked for passed, and coins for all of them.
                winUpTo(random_.range(kMissionLevelsPassed, kLevelCount + 1));
                Prefs::setString(kFirstRunKey,
                                 std::to_string(WallClock::localTicks() - (kMissionCount + 1) * kTicksADay));
                for (int mission = 0; mission < kMissionCount; ++mission) playerData().UnlockMission(mission, 0);
                playerData().addConin_Count(random_.range(20'000, 60'000));
                break;
            }
            case Purpose::Pets:
                playerData().addConin_Count(random_.range(20'000, 100'000));
                adoptPet(1);
                adoptPet(1);
                break;
            case Purpose::Tutorial: winUpTo(random_.pick(kBeforeANextButton)); break;
            case Purpose::LevelEnds: playerData().setHeartNum(1); break;
            case Purpose::Shop: playerData().addConin_Count(random_.range(120'000, 200'000)); break;
            default: break;
        }
    }

    void launch() {
        static constexpr std::array kFirstScenes{"Loading", "LoadScene",  "LoadScene", "map",
                                                 "map",     "GameScene",  "GameScene", "GameScene",
                                                 "Title",   "LevelScene", "AdsTest"};
        settings().ads = random_.range(0, 2) == 0 ? "off" : "local";
        settings().adsFail = random_.range(0, 5) == 0;
        settings().testMode = random_.range(0, 6) == 0;
        playerData().setLevelNumber(std::min(playerData().getCurrentLevelNum(), kLevelCount));
        if (random_.range(0, 3) == 0) levelOverride().adjust = cutShort;
        std::string_view firstScene = random_.pick(kFirstScenes);
        if (purpose_ == Purpose::LevelEnds) levelOverride().adjust = cutShort;
        if (purpose_ == Purpose::Continue) {
            // Too poor to pay, whatever it won before it was killed, and straight into a level before the map's gifts
            // make it rich again; the video is what the offer points to then.
            const int purse = Commondata::coin_count;
            if (invented_ && purse >= Constants::buy_movetime_need_coin) {
                playerData().addConin_Count(random_.range(0, Constants::buy_movetime_need_coin) - purse);
            }
            settings().ads = "local";
            settings().adsFail = false;
            levelOverride().adjust = cutShort;
        }
        // The level of a tutorial is the next one, which the map does not open by itself.
        if (purpose_ == Purpose::Continue || purpose_ == Purpose::Tutorial) firstScene = "GameScene";
        if (purpose_ == Purpose::LevelEnds && !launched_) {
            firstScene = "Title";
            settings().testMode = true;
        }
        if (purpose_ == Purpose::TestPage) firstScene = "AdsTest";
        launched_ = true;
        game_.loadScene(firstScene);
    }

    void relaunch() {
        earlierSeconds_ = secondsPlayed();
        game_.restart();
        launch();
    }

    /// Whatever the monkey has done, a level can still be played to its end, and the menu and the map be reached.
    void inspect() {
        monkey_.liftFinger();
        game_.wait(1);
        if (isLevelOpen() && random_.range(0, 3) != 0) finishLevel();
        walkToMenu(game_);
        if (random_.range(0, 2) == 0) walkToMap(game_);
        auditProgress();
        Driver::checkAssets();
    }

    void finishLevel() {
        game_.waitFor("the level to go on", [this] {
            if (dismissPopup(game_) || Commondata::pause) return false;
            return !isLevelOpen() || hasLevelEnded() || !obeyTutorial(game_);
        });
        if (isLevelOpen() && gm().gameState() != GameState::GameOver) playLevel(game_);
    }

    static constexpr std::array kFurthestLevels{12, 60, kLevelCount, kLevelCount};
    static constexpr std::array kBeforeAGift{4, 11, 17, 24};
    static constexpr std::array kFattestPurses{1'000, 8'000, 60'000, 400'000};

    /// The lowest level whose win shows the reward of every mission.
    static constexpr int kMissionLevelsPassed = 60;

    Driver game_;
    Random random_;
    Monkey monkey_;
    Purpose purpose_;
    bool invented_ = false;
    bool launched_ = false;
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
    out << report.dump() << std::endl;
    std::vector<std::string> missed;
    std::ranges::copy_if(untapped, std::back_inserter(missed), [](const auto& name) { return !needsAServer(name); });
    if (everyButton && !missed.empty())
        throw std::runtime_error(fmt::format("no button was tapped of [{}]", fmt::join(missed, ", ")));
}

}  // namespace crumb
