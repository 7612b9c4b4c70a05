/*
 * Builds the daily reward popup: seven tiles, a claim button, a reminder box and the twinkles.
 * PanelDailyReward holds the behaviour, and the code here hands it the nodes it works on. A claim
 * goes to the panel first; then the rise in the coin count decides whether coins fly from the
 * day's tile to the counter. Tiles are found by name, so the names must stay the day numbers
 * counted from 1.
 */
#include "map_scene/display/coin_number.h"
#include "map_scene/panels/daily_streak.h"
#include "map_scene/panels/panel_daily_reward.h"
#include "platform/draw/particles.h"
#include "platform/motion/animator.h"
#include "platform/scene/world.h"
#include "player_data/coin_text.h"
#include "player_data/commondata.h"
#include "scenes/kit/coin_flight.h"
#include "scenes/map/map_scene.h"

namespace crumb {
namespace {

constexpr Vec2 kTileSize{110, 116};
// Leaves gaps of 8 points between columns and 6 between rows.
constexpr Vec2 kTileStep{118, 122};

/// Three to a row; the seventh has the last row to itself.
void addTile(Node& tiles, int index) {
    const bool grand = index == kRewardDays - 1;
    const int row = index / 3;
    // The wide tile spans the full row: 110 + 2 * 118 = 346, the same as three tiles and two gaps.
    const Vec2 size = grand ? kTileSize + Vec2{2 * kTileStep.x, 0} : kTileSize;
    // Index 4 gives column 0 and row 1, so it lands in the middle at {0, 0}; index 6 is centred at
    // {0, -122}. The name is the day that claimWithCoinsFlying looks up.
    Node& tile = tiles.addChild(std::to_string(index + 1)).at(Vec2{grand ? 0 : index % 3 - 1, 1 - row} * kTileStep);
    kit::picture(tile, "Background 1", "map/day/waiting", {0, 0}, size);
    kit::picture(tile, "Background 2", "map/day/lit", {0, 0}, size);
    kit::label(tile, "day", "Day " + tile.name, {0, 42}, kit::plum(18));

    const Prize& gift = kDailyGifts[index];
    // A single gift reads "x1"; larger amounts go without the "x".
    const std::string amount = (gift.amount == 1 ? "x" : "") + setCoinNumberFont(gift.amount);
    kit::icon(tile, "gift", gift.sprite, grand ? Vec2{-62, -11} : Vec2{0, -2}, grand ? 78 : 54);
    kit::label(tile, "amount", amount, grand ? Vec2{44, -11} : Vec2{0, -38}, grand ? kit::gold(38) : kit::plum(19));

    // On the gift's shoulder, clear of the amount below it.
    const Vec2 tickPlace = grand ? Vec2{size.x / 2 - 22, -30} : Vec2{24, 14};
    // The panel reaches the tick through `select`. Its order of 2 puts it above the twinkles,
    // which have 1.
    tile.add<RewardSpriteChange>().select =
        kit::icon(tile, "Sprite", "ui/icon/tick", tickPlace, grand ? 42 : 34).node().ordered(2);
    // The tracks move only the child named "gift", so the tile, its day and its amount stay still.
    tile.add<Animator>().add(Clip{"DailyAward", 0.8F}
                                 .scale("gift", {{0, {1, 1}}, {0.25F, {1.5F, 1.5F}}, {1, {1, 1}, Ease::OutBounce}})
                                 .angle("gift", {{0, 0}, {0.2F, 12}, {0.45F, -10}, {0.7F, 0}}));
}

// One emitter serves all the tiles, and its area is that of an ordinary tile.
Node& addTwinkles(Node& tiles) {
    Node& node = tiles.addChild("particleDailyReward").ordered(1);
    node.add<ParticleSystem>(Emitter{.sprites = {"ui/light/sparkle"},
                                     .colors = {},
                                     .count = 7,
                                     .duration = 1.4F,
                                     .loop = true,
                                     .lifetime = {0.8F},
                                     .area = kTileSize,
                                     .size = {18, 32},
                                     .fadeIn = 0.3F});
    return node;
}

void addReminder(Node& dialog, PanelDailyReward& daily) {
    Node& box = kit::pictureButton(dialog, "ui/panel/slot", {-116, -246}, Vec2{56},
                                   handler("ReNotification", daily, &PanelDailyReward::ReNotification))
                    .scaled(0.8F);
    daily.checkBox = box;
    daily.CkbSprite = kit::icon(box, "CkbSprite", "ui/icon/tick", {0, 2}, 42).node();
    daily.Notifi =
        kit::label(dialog, "Notifi", "Remind me every day", {-84, -244}, kit::aligned(Align::Left, kit::plum(20)))
            .node();
}

/// The day's coins fly from its tile to the counter in the top bar.
void claimWithCoinsFlying(PanelDailyReward& daily, Node& ui) {
    // The coin count is read on both sides of Reward, so the flight shows what was really added:
    // 120 before and 170 after gives 50. A gift that adds no coins gives 0 and no flight.
    const int before = Commondata::coin_count;
    daily.Reward();
    const int won = Commondata::coin_count - before;
    CoinNumber* counter = world().find<CoinNumber>();
    // The day total is read after Reward has run. If the tile or the counter is missing, only the
    // flight is skipped and the reward stands.
    const Node* tile = daily.rewardSprite->find(std::to_string(playerData().GetTotalRewardDays()));
    if (won <= 0 || counter == nullptr || tile == nullptr) return;
    kit::flyCoins(ui, tile->child("gift").position(), *counter->node().get<Label>(), won);
}

}  // namespace

void addDailyReward(const MapScene& map) {
    const auto popup = map.popup("PanelDailyReward", "Daily reward", {420, 620}, kit::kPopupOrder + 30);
    auto& daily = popup.root.add<PanelDailyReward>();
    daily.ap = map.audio;
    map.hub.panelDailyReward = popup.root;

    Node& tiles = popup.dialog.addChild("rewardSprite").at(0, 52);
    for (int i = 0; i < kRewardDays; ++i) addTile(tiles, i);
    // The parent of the tiles, not a picture; the claim searches it for the day's tile.
    daily.rewardSprite = tiles;
    daily.particleDailyReward = addTwinkles(tiles);

    // The claim button covers these words until it has been pressed.
    kit::label(popup.dialog, "farewell", "More tomorrow!", {0, -174}, kit::plum(24));
    // The press comes after this function has returned, so the lambda refers to the panel and the
    // interface node and not to the `map` parameter.
    daily.rewardBtn = kit::textButton(popup.dialog, "Claim", kit::Glaze::Green, {0, -176}, {240, 70},
                                      {"Reward", [&daily, &ui = map.ui] { claimWithCoinsFlying(daily, ui); }});
    addReminder(popup.dialog, daily);
    popup.closeButton(handler("CLoseLayer", daily, &PanelDailyReward::CLoseLayer));
}

}  // namespace crumb
