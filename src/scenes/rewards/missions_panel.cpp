// The cookie missions' popup: a list of seven cards, each with the animal that asks.

#include "map_scene/rewards/missions.h"
#include "player_data/coin_text.h"
#include "scenes/rewards/rewards.h"

namespace crumb {
namespace {

constexpr Vec2 kMissionWindow{372, 496};
constexpr Vec2 kMissionCard{364, 108};
constexpr float kMissionStep = 110;
/// The right end of a card, where its buttons are.
constexpr Vec2 kMissionAction{118, 1};

// In the order of the missions. A shorter list would still compile and leave null pointers at the
// end, so add a picture whenever kMissionCount grows.
constexpr std::array<const char*, kMissionCount> kAskers{
    "stage/animals/squirrel_glad", "stage/animals/goat_glad",  "stage/animals/raccoon_glad", "board/cells/penguin",
    "stage/animals/elephant_glad", "stage/animals/skunk_glad", "board/cells/bread_guy"};

void addMissionReward(Node& card, const Bundle& reward) {
    // The first prize is at y 22 and the second at -18. A third would be at -58, past the card's
    // lower edge at -54, so there is room for two.
    float y = 22;
    for (const Prize& prize : reward) {
        kit::icon(card, "prize", prize.sprite, {-64, y}, 36);
        kit::label(card, "count", prize.count(), {-42, y}, kit::aligned(Align::Left, kit::plum(20)));
        y -= 40;
    }
}

/// The manager places "level" above or below the middle of `task`, and the other two take the half that it leaves.
Node& addTask(Node& card, Mission mission) {
    Node& task = card.addChild("task").at(kMissionAction + Vec2{10, 2});
    const std::string goal = "Pass level " + std::to_string(mission.level());
    kit::label(task, "level", goal, {-14.9F, -18}, kit::plum(18));

    Label& time = kit::label(task, "time", "", {2, 18}, kit::plum(20));
    time.node().hidden().add<TimeDaoJiShi>().missionNum = mission.number;
    kit::icon(time.node(), "clock", "ui/icon/clock", {-60, 1}, 32);

    // Made with a name alone; its action comes below, because it belongs to the component that
    // sits on this button.
    Node& button = kit::textButton(task, "Claim", kit::Glaze::Green, {-14.9F, -20}, {116, 46}, {"ButtonReward", {}});
    auto& claim = button.hidden().add<MissionGet>();
    claim.MissionNum = mission.number;
    // The tick, the button and the level text share a spot at x -14.9, so the tick and the button
    // start hidden.
    claim.DuiGou = kit::icon(task, "DuiGou", "ui/icon/tick", {-14.9F, -18}, 46).node().hidden();
    claim.DuiGou->add<kit::PopIn>(2.5F);
    button.get<Button>()->onTap = handler("GetReward " + std::to_string(mission.number), claim, &MissionGet::GetReward);
    return task;
}

/// A lock on the animal, and the price or the day above the level to pass.
Node& addCover(Node& card, Mission mission, MissisonManager& manager) {
    Node& cover = card.addChild("cover").hidden();
    kit::picture(cover, "shade", "rewards/props/shade", {-132, 2});
    kit::icon(cover, "lock", "ui/icon/lock", {-132, 0}, 46);

    // The price button and the day pill share this spot, each in a holder of its own, so one can
    // be shown without the other.
    const Vec2 at = kMissionAction + Vec2{-5, 20};
    // The number is sent along as text, so one BuyMission serves all the cards.
    const std::string number = std::to_string(mission.number);
    kit::iconTextButton(cover.addChild("daoju 1"), "ui/icon/coin", setCoinNumberFont(mission.price()), kit::Glaze::Gold,
                        at, {120, 46}, handler("BuyMission " + number, manager, &MissisonManager::BuyMission, number));

    Node& toCome = cover.addChild("daoju 2").at(at);
    kit::strip(toCome, "pill", "ui/panel/pill", {0, 0}, {116, 34});
    // Missions count from 0 and days from 1: number 3 reads "On day 4".
    kit::label(toCome, "day", "On day " + std::to_string(mission.number + 1), {0, 0}, kit::plum(18));
    return cover;
}

ScrollView& addMissionList(Node& dialog, MissisonManager& manager) {
    const Vec2 at{0, -46};
    kit::picture(dialog, "inset", "ui/panel/inset", at, kMissionWindow + 12.F);
    auto& list = dialog.addChild("list").at(at).add<ScrollView>(kMissionWindow);
    list.content = list.node().addChild("cards");
    // Seven cards take 770 and the window shows 496, so the list can scroll 274, which brings the
    // last card as near to the lower edge as the first was to the upper.
    list.maxOffset = kMissionStep * kMissionCount - kMissionWindow.y;

    for (int i = 0; i < kMissionCount; ++i) {
        // The middle of card i, half a step down from its top: 248 - 55 = 193 for the first and
        // 248 - 715 = -467 for the seventh.
        const Vec2 place{0, kMissionWindow.y / 2 - kMissionStep * (static_cast<float>(i) + 0.5F)};
        Node& card = kit::picture(*list.content, "card", "ui/panel/card", place, kMissionCard).node();
        kit::icon(card, "plate", "rewards/bar/plate", {-132, 1}, 92);
        kit::icon(card, "asker", kAskers[i], {-132, 4}, 62);
        addMissionReward(card, kMissionRewards[i]);
        // Both lists grow once in each pass, so the same index finds a mission's task and its
        // cover.
        manager.CookieList.emplace_back(addTask(card, Mission{i}));
        manager.MissionList.emplace_back(addCover(card, Mission{i}, manager));
    }
    return list;
}

}  // namespace

PanelCookie& addMissions(const RewardScene& scene) {
    const auto popup = scene.map.popup("PanelCookie", "Cookie missions", {440, 664});
    auto& panel = popup.root.add<PanelCookie>();
    auto& manager = popup.root.add<MissisonManager>();
    panel.downManage = scene.bar;
    panel.ap = scene.map.audio;
    manager.ShopPanel = scene.shop.node();

    kit::label(popup.dialog, "hint", "A new friend asks for help each day!", {0, 234}, kit::plum(19, {360, 28}));
    panel.list = addMissionList(popup.dialog, manager);
    popup.closeButton(handler("CLoseLayer", panel, &PanelCookie::CLoseLayer));

    // The dialog springs up by itself; these carry it in from below and away again.
    Node& carrier = popup.root.addChild("carrier");
    // The clips below find their node by the name "carrier", and the dialog must hang under it to
    // be moved along.
    popup.dialog.setParent(carrier, false);
    popup.root.add<Animator>()
        .add(Clip{"CookieMoveIn", 0.3F}.move("carrier", {{0, {0, -500}}, {1, {0, 0}, Ease::OutCubic}}))
        .add(Clip{"CookieMoveOut", 0.2F}
                 .move("carrier", {{0, {0, 0}}, {1, {0, -760}, Ease::InQuad}})
                 .alpha("shield", {{0, 1}, {1, 0}}));
    return panel;
}

}  // namespace crumb
