#include "board_engine/game_manager.h"
#include "process.h"
#include "support/played_game.h"

namespace crumb {
namespace {

/// The `state` lines that a process of its own prints for the script.
std::vector<nlohmann::json> statesOf(const TemporaryFolder& data, const std::string& script) {
    Process playtest{{programPath("playtest"), "run", "--data-dir", data.path(), "-"}, script};
    EXPECT_EQ(playtest.exitStatus(), 0) << playtest.errors();
    std::vector<nlohmann::json> states;
    std::istringstream lines{playtest.output()};
    for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::json::parse(line));
    return states;
}

/// Counts the coin pieces that are destroyed, by watching the board and not the purse.
class CoinPieceWatch final : public Component {
public:
    explicit CoinPieceWatch(int& collected) : collected_(collected) {}

private:
    void onUpdate() override {
        for (const PieceRef& coin : coins_) collected_ += coin->pd() == nullptr ? 1 : 0;
        coins_.clear();
        for (const Board* cell : gm().board) {
            const PieceRef& piece = cell->piece();
            if (piece && piece->pd() == &gm().pieceKind(PieceKind::Coni)) coins_.push_back(piece);
        }
    }

    int& collected_;
    std::vector<PieceRef> coins_;
};

const std::string kRoadIntoLevelOne = R"(
    until LoadingBar
    tap PlayButton
    tap RoomPlayButton
    tap Reward
    tap CLoseLayer
    tap 1
    tap PlayGame
    until GameManagerPanel
)";

/// The same seed and touches give the same game, so it can be rehearsed here, where the board can be watched.
int coinPiecesOfTheFirstWin() {
    int collected = 0;
    PlayedGame game;
    game.script(kRoadIntoLevelOne);
    world().scene().add<CoinPieceWatch>(collected);
    game.script("bot\ntap GotoNextLevel");
    return collected;
}

TEST(MainRoad, LeadsFromTheFirstLaunchToLevelTwoAndIsStillThereForTheNextLaunch) {
    const TemporaryFolder data;
    const auto first = statesOf(data, kRoadIntoLevelOne + R"(
        state
        bot
        tap GotoNextLevel
        until avatar
        until PanelPlay
        wait 2
        state)");
    ASSERT_EQ(first.size(), 2U);
    const auto& saved = first[1]["prefs"];
    EXPECT_EQ(first[1]["scene"], "map");
    EXPECT_EQ(first[0]["prefs"]["global_item_coin_count"], 700);
    // The win pays 200, and the few coin pieces that fall in its finale one each.
    EXPECT_EQ(saved["global_item_coin_count"], 900 + coinPiecesOfTheFirstWin());
    EXPECT_EQ(saved["global_item_level_num"], 1);
    EXPECT_EQ(saved["MathThree_Level_Name"], 2);

    // No second daily reward covers the map, and level 2 is open.
    const auto second = statesOf(data, "tap PlayButton\ntap RoomPlayButton\ntap 2\nuntil PanelPlay\nstate\n");
    ASSERT_EQ(second.size(), 1U);
    for (const char* key :
         {"global_item_coin_count", "global_item_level_num", "global_item_level_infos", "SnowTotalNumber"}) {
        EXPECT_EQ(second[0]["prefs"].at(key), saved.at(key)) << key;
    }
}

}  // namespace

}  // namespace crumb
