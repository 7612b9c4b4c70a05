// The popup of the cookie missions, and the cards on it.
#pragma once

#include <string>
#include <vector>

#include "map_scene/rewards/down_panel_manager.h"
#include "platform/motion/animator.h"
#include "platform/widgets/scroll_view.h"

namespace crumb {

/// Its clips belong to the `Animator` beside it.
class PanelCookie final : public Component {
public:
    Ref<ScrollView> list;
    Ref<DownPanelManager> downManage;
    Ref<AudioPlayer> ap;

    void CookiePanelShow();
    void CLoseLayer();

private:
    RoutineHandle closing_;
};

/// Lays the cards out.
class MissisonManager final : public Component {
public:
    /// The covers of locked cards, with "daoju 1" for a mission whose day has come and "daoju 2" for one still to come.
    std::vector<Ref<Node>> MissionList;
    /// The cards, with the children "time", "ButtonReward" and "level".
    std::vector<Ref<Node>> CookieList;
    Ref<Node> ShopPanel;
    int m = 86400;  ///< Seconds from one mission's day to the next.

    void MissionDataInit();
    void BuyMission(const std::string& text);
    void showCard(int number);

protected:
    void onStart() override { MissionDataInit(); }
};

/// A card's claim button.
class MissionGet final : public Component {
public:
    int MissionNum = 0;
    Ref<Node> DuiGou;  ///< The tick that takes its place.

    void GetReward();

protected:
    void onStart() override { giveWayOnceClaimed(); }

private:
    void giveWayOnceClaimed();
};

/// A card's countdown, written to the label beside it for as long as that shows.
class TimeDaoJiShi final : public Component {
public:
    int missionNum = 0;

protected:
    void onEnable() override { start(CountDown()); }

private:
    Routine CountDown();
};

}  // namespace crumb
