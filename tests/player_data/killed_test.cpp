// The game is killed in the middle of each thing that earns or spends, and its save is opened again.
#include <fmt/format.h>

#include <csignal>
#include <ctime>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "board_engine/game_manager.h"
#include "level_screen/game_ui_manager.h"
#include "platform/core/game_time.h"
#include "platform/core/random.h"
#include "player_data/game_data_manager.h"
#include "player_data/level_record.h"
#include "playtest/journeys/audit.h"
#include "playtest/level_play.h"
#include "playtest/workers.h"
#include "support/belongings.h"
#include "support/logged.h"
#include "support/played_game.h"

namespace crumb {
namespace {

constexpr int kKillsPerErrand = 20;

/// Scripts. Each step is one deal, which is made whole or not at all.
struct Errand {
    std::string name;
    std::string opening;
    std::vector<std::string> steps;
};

std::vector<Errand> errands() {
    const std::string seasoned = kSeasonedPlayer;
    const std::string petRoom = seasoned + "scene LoadScene\ntap PlayButton\ntap IknowBtnClick\n";
    return {
        {"FirstWins",
         "pref GuideDatas_guide_level 270\nlevel 1",
         {"bot\ntap GotoNextLevel", "tap PlayGame\nuntil GameManagerPanel\nbot\nwait 3"}},
        {"WinAgain", seasoned + "level 2", {"bot\nwait 3"}},
        {"BoosterInALevel",
         seasoned + "pref global_item_property_num_h 0\nlevel 1\nsettle",
         {"tap property_h\nwait 1", "drag property_h 4 4\nwait 1"}},
        {"Shop",
         seasoned + "scene map\ntap ShopShow",
         {"tap Button_Package_ZuHe1", "tap Button_Package_ZuHe3",
          "tap ButtonBooster\ntap Button_Booster_PropertyOne1"}},
        {"Lives", seasoned + "pref global_item_heart_num 1\nscene map\ntap OpenHeartPanel", {"tap BuyButtonCallBack"}},
        {"DailyReward", seasoned + "scene LoadScene\ntap PlayButton\ntap RoomPlayButton", {"tap Reward\nwait 1"}},
        {"Spins", seasoned + "scene map\ntap luckyPanelShow", {"tap LuckySpinBtn\nwait 5", "tap LuckySpinBtn\nwait 5"}},
        {"Mission",
         seasoned + "pref Get_Mission_Reward_MissionLockOrNot \"[1,0,0,0,0,0,0]\"\nscene map\ntap CookiePanelShow",
         {"tap GetReward 0\nwait 1"}},
        {"Milestones", seasoned + "scene map\ntap SnowPanelShow", {"tap rewardBtnClick", "tap rewardBtnClick\nwait 1"}},
        {"Pets",
         petRoom + "tap buyPet",
         {"tap buyPets\nwait 2", "tap CloseBuyPet\ntap buyPets\nwait 2",
          "tap CloseBuyPet\ntap Back_BuyPetPanel\ntap UpgradeButton\ntap OnclickUpgrade"}},
    };
}

/// Runs `each` in every frame, before the frame's changes are saved.
class FrameHook final : public Component {
public:
    explicit FrameHook(std::function<void(long frame)> each) : each_(std::move(each)) {}

private:
    void onUpdate() override { each_(gameTime().frameCount); }

    std::function<void(long)> each_;
};

void killThisProcessIn(int microseconds) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec delay{.it_value = {.tv_nsec = microseconds * 1000L}};
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    timer_settime(timer, 0, &delay, nullptr);
}

class Killed : public testing::TestWithParam<Errand> {
protected:
    /// Gives the frame after the last of the steps.
    static long play(const TemporaryFolder& data, std::size_t steps, const std::function<void(long)>& each) {
        PlayedGame game{{.dataFolder = data.path()}};
        game.script(GetParam().opening);
        world().lasting().addChild("FrameHook").add<FrameHook>(each);
        for (std::size_t step = 0; step < steps; ++step) game.script(GetParam().steps[step]);
        return gameTime().frameCount + 1;
    }

    /// Undisturbed runs show what may be found after a kill, and in which frames something is saved.
    void rehearse() {
        std::vector<std::pair<long, std::unique_ptr<TemporaryFolder>>> verdicts;
        for (std::size_t steps = 0; steps <= GetParam().steps.size(); ++steps) {
            const TemporaryFolder data;
            savingFrames.clear();
            const bool last = steps == GetParam().steps.size();
            stepEnds.push_back(play(data, steps, [&, seen = Prefs::Values{}](long frame) mutable {
                if (seen != Prefs::all()) savingFrames.push_back(frame);
                if (last && !verdicts.empty() && verdicts.back().first == frame - 1)
                    copySave(data, *verdicts.back().second);
                if (last && isVerdict(seen)) verdicts.emplace_back(frame, std::make_unique<TemporaryFolder>());
                seen = Prefs::all();
            }));
            outcomes.push_back(belongingsIn(data));
        }
        ASSERT_EQ(std::ranges::adjacent_find(outcomes), outcomes.end()) << "a step changes nothing";
        for (const auto& [frame, save] : verdicts) keptWins.emplace_back(frame, belongingsIn(*save));
    }

    /// A win is saved with its coins as soon as it is certain, and its best figures rise with its celebration.
    static bool isVerdict(const Prefs::Values& before) {
        return !before.empty() && winsIn(before) != winsIn(Prefs::all());
    }

    /// How many wins the save counts, over every level.
    static int winsIn(const Prefs::Values& values) {
        const auto records = values.find("global_item_level_infos");
        if (records == values.end()) return 0;
        int wins = 0;
        for (const auto& record : nlohmann::json::parse(std::get<std::string>(records->second)))
            wins += record[2].get<int>();
        return wins;
    }

    /// Called in the frame after the one that saved, once that frame's changes are on the disk.
    static void copySave(const TemporaryFolder& from, const TemporaryFolder& to) {
        for (const char* name : {"save.db", "save.db-wal"}) {
            if (exists(from.path() / name)) copy_file(from.path() / name, to.path() / name);
        }
    }

    /// Whether a kill in this frame may leave what was found. A win kept before its panel opened is compared without
    /// its stars and scores, which rise with its celebration.
    bool isAllowed(long frame, const Prefs::Values& found) const {
        const auto stepsDone = std::ranges::upper_bound(stepEnds, frame) - stepEnds.begin() - 1;
        if (std::find(outcomes.begin() + stepsDone, outcomes.end(), found) != outcomes.end()) return true;
        return std::ranges::any_of(keptWins, [&](const auto& kept) {
            return kept.first >= stepEnds[static_cast<std::size_t>(stepsDone)] - 1 &&
                   withoutBestFigures(kept.second) == withoutBestFigures(found);
        });
    }

    /// The stars and scores, which may be anywhere between those of the verdict and those of the panel.
    static Prefs::Values withoutBestFigures(Prefs::Values values) {
        values.erase(kStarTotalKey);
        const auto records = values.find("global_item_level_infos");
        if (records == values.end()) return values;
        auto parsed = nlohmann::json::parse(std::get<std::string>(records->second));
        for (auto& record : parsed) record[kRecordStars] = record[kRecordBestScore] = 0;
        records->second = parsed.dump();
        return values;
    }

    static void playUntilKilled(const TemporaryFolder& data, long lastFrame, int microseconds) {
        const auto victim = [&](std::size_t) {
            play(data, GetParam().steps.size(), [=](long frame) {
                if (frame == lastFrame) killThisProcessIn(microseconds);
            });
            sleep(10);
            return "survived";
        };
        runInWorkers(1, 1, victim, [](std::size_t, const auto& answer) { EXPECT_FALSE(answer); });
    }

    Logged logged;
    std::vector<Prefs::Values> outcomes;
    std::vector<std::pair<long, Prefs::Values>> keptWins;  ///< By the frame that saved the verdict of a win.
    std::vector<long> stepEnds;
    std::vector<long> savingFrames;
};

TEST_P(Killed, LeavesEachDealWholeOrUnmade) {
    rehearse();
    Random random{static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed())};
    for (int kill = 0; kill < kKillsPerErrand && !HasFailure(); ++kill) {
        // Chance alone would seldom hit the moment of writing, so every other kill aims at one.
        const long frame = kill % 2 == 0
                               ? random.pick(savingFrames)
                               : random.range(static_cast<int>(stepEnds.front()), static_cast<int>(stepEnds.back()));
        const TemporaryFolder data;
        playUntilKilled(data, frame, random.range(1, 1000));
        // Nor may a deal be lost that was made before.
        const Prefs::Values found = belongingsIn(data);
        EXPECT_TRUE(isAllowed(frame, found))
            << "killed in frame " << frame << ", the save held " << testing::PrintToString(found);
    }
}

INSTANTIATE_TEST_SUITE_P(During, Killed, testing::ValuesIn(errands()),
                         [](const auto& test) { return test.param.name; });

/// What the screen shows of a level that is being won.
struct OnScreen {
    int stars = 0;
    std::int64_t score = 0;
    int coins = 0;
};

constexpr int kKillsPerWin = 34;

/// Killed while a level is celebrated, between the verdict and the win panel.
class KilledInAWin : public testing::TestWithParam<int> {
protected:
    static std::string script() {
        return std::string{kSeasonedPlayer} + fmt::format("level {}\nbot\nwait 1", GetParam());
    }

    /// In each frame from the verdict to the one that opened the panel, what the frame showed.
    static std::map<long, OnScreen> rehearse() {
        std::map<long, OnScreen> shown;
        bool panelShown = false;
        PlayedGame game;
        game.afterEachFrame = [&] {
            if (panelShown || !isLevelOpen() || !levelScreen().isWinKept()) return;
            shown[gameTime().frameCount] = {levelScreen().starStatus, gm().score, Commondata::coin_count};
            panelShown = levelScreen().GameWinPanel->activeSelf();
        };
        game.script(script());
        return shown;
    }

    static void playUntilKilled(const TemporaryFolder& data, long frame, int microseconds) {
        const auto victim = [&](std::size_t) {
            PlayedGame game{{.dataFolder = data.path()}};
            game.afterEachFrame = [=] {
                if (gameTime().frameCount == frame) killThisProcessIn(microseconds);
            };
            game.script(script());
            sleep(10);
            return "survived";
        };
        runInWorkers(1, 1, victim, [](std::size_t, const auto& answer) { EXPECT_FALSE(answer); });
    }

    /// The level's record in the save, after a check that the star total agrees with the records.
    static OnScreen keptIn(const TemporaryFolder& data) {
        PlayedGame game{{.dataFolder = data.path()}};
        game.loadScene("map");
        auditProgress();
        const auto& records = playerData().data.level_infos;
        if (!records.has(GetParam() - 1)) return {.coins = Commondata::coin_count};
        const LevelRecord& record = records[GetParam() - 1];
        return {record[kRecordStars], record[kRecordBestScore], Commondata::coin_count};
    }
};

TEST_P(KilledInAWin, KeepsAtLeastTheStarsScoreAndCoinsThatShowed) {
    const std::map<long, OnScreen> shown = rehearse();
    ASSERT_GT(shown.size(), 10U) << "the level was not won, or its celebration was over at once";
    Random random{static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed())};
    for (int kill = 0; kill < kKillsPerWin && !HasFailure(); ++kill) {
        // Killed at most a frame after this one's figures showed.
        const auto showing = std::next(shown.begin(), random.range(0, static_cast<int>(shown.size()) - 1));
        const TemporaryFolder data;
        playUntilKilled(data, showing->first + 1, random.range(1, 1000));
        const OnScreen kept = keptIn(data);
        const OnScreen& seen = showing->second;
        SCOPED_TRACE(fmt::format("killed after frame {}, which showed {} stars, {} points and {} coins", showing->first,
                                 seen.stars, seen.score, seen.coins));
        EXPECT_GE(kept.stars, seen.stars);
        EXPECT_GE(kept.score, seen.score);
        EXPECT_GE(kept.coins, seen.coins);
    }
}

// With leftover moves turned into specials, and a bear's death.
INSTANTIATE_TEST_SUITE_P(Levels, KilledInAWin, testing::Values(25, 41, 56));

}  // namespace
}  // namespace crumb
