// Each of the map's and the pet room's deals, interrupted in the middle in each way that a player can.
#include <numeric>

#include "playtest/journeys/audit.h"
#include "playtest/journeys/wayfinding.h"
#include "support/belongings.h"
#include "support/logged.h"
#include "support/played_game.h"

namespace crumb {
namespace {

/// A deal begins with a touch, and its end is awaited. `again` is the button that a hasty second touch finds; where
/// it is `repeatable`, a second touch makes a second deal, as a second purchase.
struct Deal {
    std::string begin;
    std::string again;
    bool repeatable = false;
    std::string end = "wait 6";
};

struct Flow {
    std::string name;
    std::string opening;
    std::vector<Deal> deals;
};

std::vector<Flow> flows() {
    const std::string seasoned = kSeasonedPlayer;
    const std::string petRoom = seasoned + "scene LoadScene\ntap PlayButton\ntap IknowBtnClick\n";
    // Two days before the tests' first day: mission 1 is offered and can be bought.
    const std::string missionDays = "pref MissionData \"638849808000000000\"\n";
    return {
        {"Spin",
         seasoned + "scene map\ntap luckyPanelShow",
         {{"tap LuckySpinBtn\nwait 0.5", "LuckySpinBtn"}, {"tap LuckySpinBtn\nwait 2.5", "LuckySpinBtn"}}},
        // At level 5 the guide makes the day's spin free, once.
        {"SpinUnderItsGuide",
         "pref playerFirstGame 1\npref global_item_level_num 4\npref global_item_level_infos "
         "\"[[3,9,1],[3,9,1],[3,9,1],[3,9,1]]\"\n"
         "pref SnowTotalNumber 12\npref GuideDatas_guide_level 270\npref MathThree_Level_Name 5\n"
         "scene map\ntap luckyPanelShow",
         {{"tap LuckySpinBtn\nwait 0.3", "LuckySpinBtn"}}},
        {"DailyReward", seasoned + "scene LoadScene\ntap PlayButton\ntap RoomPlayButton", {{"tap Reward", "Reward"}}},
        {"Missions",
         seasoned + missionDays +
             "pref Get_Mission_Reward_MissionLockOrNot \"[1,0,0,0,0,0,0]\"\nscene map\ntap CookiePanelShow",
         {{"tap GetReward 0", "GetReward 0"}, {"tap BuyMission 1", "BuyMission 1"}}},
        {"Milestones",
         seasoned + "scene map\ntap SnowPanelShow",
         {{"tap rewardBtnClick", "rewardBtnClick"}, {"tap rewardBtnClick\nwait 0.5", "rewardBtnClick"}}},
        {"Shop",
         seasoned + "scene map\ntap ShopShow",
         {{"tap Button_Package_ZuHe1", "Button_Package_ZuHe1", true},
          {"tap ButtonBooster\ntap Button_Booster_PropertyOne1", "Button_Booster_PropertyOne1", true}}},
        {"Egg", petRoom + "tap buyPet", {{"tap buyPets\nwait 0.5", "buyPets", true, "wait 6\ntap CloseBuyPet"}}},
        {"Upgrade",
         petRoom + "tap buyPet\ntap buyPets\nwait 2\ntap CloseBuyPet\ntap Back_BuyPetPanel\ntap UpgradeButton",
         {{"tap OnclickUpgrade", "OnclickUpgrade", true}}},
    };
}

/// Noon on the tests' first day, and a minute past the next midnight.
const double kNoon = static_cast<double>(PlayedGame::kStart.toUnixSeconds());
const double kPastMidnight = kNoon + 12 * 3600 + 60;

struct Interruption {
    const char* name;
    std::function<void(PlayedGame&, const Deal&)> apply;
    /// The wall clock at which what was kept is counted.
    double countedAt = kNoon;
};

const std::vector<Interruption> kInterruptions{
    {"back key", [](PlayedGame& game, const Deal&) { game.back(); }},
    {"minimise and restore",
     [](PlayedGame& game, const Deal&) {
         game.setPaused(true);
         game.step(30);
         game.setPaused(false);
     }},
    {"second touch",
     [](PlayedGame& game, const Deal& deal) {
         if (!deal.again.empty()) tapAnyOf(game, {deal.again});
     }},
    {"clock across midnight", [](PlayedGame&, const Deal&) { WallClock::set(kPastMidnight); }, kPastMidnight},
    {"kill and restart",
     [](PlayedGame& game, const Deal&) {
         game.restart();
         game.loadScene("map");
     }},
};

class Interrupted : public testing::TestWithParam<Flow> {
protected:
    /// What is kept after these of the deals, counted at `clock`.
    static Prefs::Values undisturbed(const std::vector<std::size_t>& deals, double clock) {
        const TemporaryFolder data;
        {
            PlayedGame game{{.dataFolder = data.path()}};
            game.script(GetParam().opening);
            for (const std::size_t deal : deals) {
                game.script(GetParam().deals[deal].begin + "\n" + GetParam().deals[deal].end);
            }
        }
        return belongingsIn(data, clock);
    }

    /// Before the deal, after it, and after it twice where a second touch makes another. After the last deal, with
    /// the popup still open, only what the deals made.
    static std::vector<Prefs::Values> outcomes(std::size_t during, const Interruption& interruption) {
        std::vector<std::size_t> deals(during);
        std::iota(deals.begin(), deals.end(), 0);
        std::vector outcomes{undisturbed(deals, interruption.countedAt)};
        if (during == GetParam().deals.size()) return outcomes;
        deals.push_back(during);
        outcomes.push_back(undisturbed(deals, interruption.countedAt));
        if (GetParam().deals[during].repeatable && interruption.name == std::string_view{"second touch"}) {
            deals.push_back(during);
            outcomes.push_back(undisturbed(deals, interruption.countedAt));
        }
        return outcomes;
    }

    Logged logged;
};

TEST_P(Interrupted, KeepsEachDealWholeOrUnmadeAndLetsThePlayerLeave) {
    const std::vector<Deal>& deals = GetParam().deals;
    for (const Interruption& interruption : kInterruptions) {
        SCOPED_TRACE(interruption.name);
        for (std::size_t during = 0; during <= deals.size(); ++during) {
            SCOPED_TRACE("during deal " + std::to_string(during));
            const Deal idle;
            const TemporaryFolder data;
            {
                PlayedGame game{{.dataFolder = data.path()}};
                game.script(GetParam().opening);
                for (std::size_t done = 0; done < during; ++done) {
                    game.script(deals[done].begin + "\n" + deals[done].end);
                }
                const Deal& deal = during < deals.size() ? deals[during] : idle;
                if (!deal.begin.empty()) game.script(deal.begin);
                interruption.apply(game, deal);
                game.wait(6);
                auditProgress();
                EXPECT_NO_THROW(walkToMenu(game)) << "the screen cannot be left";
                auditProgress();
            }
            // Neither lost, nor made twice, nor paid for nothing.
            EXPECT_THAT(outcomes(during, interruption), testing::Contains(belongingsIn(data, interruption.countedAt)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rewards, Interrupted, testing::ValuesIn(flows()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace crumb
