/*
 * Lays out four popups around one FacebookFriendList component. The component's node is made
 * first, the windows are hung on it, and their roots and changing parts are stored in its fields.
 * The buttons are bound to its methods, so nothing here decides which window is open. A new window
 * needs both halves: a field to be reached by and a handler to be left by.
 */
#include "scenes/services/friends_panel.h"

#include "platform/input/back_catcher.h"
#include "platform/motion/animator.h"
#include "scenes/kit/kit.h"
#include "scenes/services/closing.h"
#include "scenes/services/picnic_poster.h"
#include "scenes/services/scroll_list.h"

namespace crumb {
namespace {

using kit::Glaze;
using Friends = FacebookFriendList;

// The distance from row to row. A row's card is 4 points lower than this, which leaves the gap
// between neighbours.
constexpr float kFriendRowHeight = 78;

void addLoginWindow(Friends& friends) {
    const auto login = kit::popup(friends.node(), "LoginFullPanel", "Friends", {410, 540});
    friends.LoginFullPanel = login.root;
    closeWith(login, handler("HideLoginFullPanel", friends, &Friends::HideLoginFullPanel));
    addPicnicPoster(login.dialog, {0, 84});
    kit::label(login.dialog, "invitation",
               "A picnic is better with friends! Sign in to see yours and keep your progress in the cloud.", {0, -84},
               kit::plum(21, {340, 84}));
    kit::textButton(login.dialog, "Sign in", Glaze::Blue, {0, -168}, {220, 64},
                    handler("LoginFacebook", friends, &Friends::LoginFacebook));
    // Starts empty, as a place for a message under the button.
    friends.loginNote = kit::label(login.dialog, "loginNote", "", {0, -220}, kit::plum(18, {340, 26}));
}

void buildFriendRow(Node& row) {
    kit::picture(row, "card", "ui/panel/card", {0, 0}, {324, kFriendRowHeight - 4});
    kit::icon(row, "Icon", "online/icon/avatar", {-120, 2}, 52);
    kit::label(row, "Name", "", {-82, 2}, kit::aligned(Align::Left, kit::plum(23, {226, 52})));
}

void addListWindow(Friends& friends) {
    const auto list = kit::popup(friends.node(), "FriendListFullPanel", "Friends", {410, 560});
    friends.FriendListFullPanel = list.root;
    closeWith(list, handler("HideFriendListFullPanel", friends, &Friends::HideFriendListFullPanel));
    // The list's rim takes 12 of the 364 points, so 352 remain and about four and a half rows can
    // be seen at once.
    friends.grid = addScrollList(list.dialog, {0, 26}, {346, 364}, kFriendRowHeight);
    friends.friendInfo = Template{"friendInfo", buildFriendRow};

    // The tips share the list's centre, so they appear in the middle of the empty tray. They hang
    // on the dialog and not among the rows, where they would be counted and laid out as a friend.
    Node& tips = list.dialog.addChild("NoFriendTips").at(0, 26);
    friends.NoFriendTips = tips;
    kit::icon(tips, "icon", "online/icon/friends", {0, 44}, 110);
    kit::label(tips, "text", "Invite your friends\nto the picnic!", {0, -56}, kit::plum(24));

    kit::textButton(list.dialog, "Check the cloud", Glaze::Green, {0, -206}, {260, 60},
                    handler("GetUserData", friends, &Friends::GetUserData));
}

void addLoadingWindow(Friends& friends) {
    const auto loading = kit::popup(friends.node(), "FBLoadingPanel", "Cloud save", {360, 340}, kit::kPopupOrder + 10);
    friends.FBLoadingPanel = loading.root;
    // One handler serves both the back key and the Cancel button, so the two cannot drift apart.
    // closeWith is not used here, as it would also add a close button to the window.
    const Handler cancel = handler("CancelSync", friends, &Friends::CancelSync);
    loading.root.add<BackCatcher>(cancel.call);
    Node& cloud = kit::icon(loading.dialog, "cloud", "online/icon/cloud", {0, 42}, 120).node();
    // The clip finds the cloud by its node's name, so it uses that name instead of repeating the
    // text. It begins and ends at scale 1, and so loops without a jump.
    loading.dialog.add<Animator>()
        .add(Clip{"float", 1.6F}.looped().scale(
            cloud.name, {{0, {1, 1}}, {0.5F, {1.1F, 1.1F}, Ease::InOutSine}, {1, {1, 1}, Ease::InOutSine}}))
        .play("float");

    // This label and the syncing one below stand at the same place, so they are to be shown one at
    // a time. Each carries its own control as a child: hiding the waiting label takes the Cancel
    // button with it, and hiding the other takes the bar. The back catcher is on the window's root
    // and does not depend on either.
    Node& waiting = kit::label(loading.dialog, "loadinglbl", "Loading...", {0, -38}, kit::plum(26)).node();
    friends.loadinglbl = waiting;
    kit::textButton(waiting, "Cancel", Glaze::Pink, {0, -64}, {160, 56}, cancel);
    Node& syncing = kit::label(loading.dialog, "synclbl", "Unpacking your progress...", {0, -38}, kit::plum(23)).node();
    friends.synclbl = syncing;
    friends.syncBar = kit::bar(syncing, "syncBar", "green", {0, -58}, {270, 28});
}

void addWelcomeWindow(Friends& friends) {
    // Ordered 10 above the loading window, so it covers that one if both are open. It has neither
    // a close button nor a back catcher of its own.
    const auto welcome = kit::popup(friends.node(), "FBRewardPanel", "Welcome!", {360, 320}, kit::kPopupOrder + 20);
    friends.FBRewardPanel = welcome.root;
    kit::shine(welcome.dialog, {0, 22}, 190);
    kit::icon(welcome.dialog, "cloud", "online/icon/cloud", {0, 22}, 120);
    kit::label(welcome.dialog, "text", "Your progress is\nsafe in the cloud.", {0, -88}, kit::plum(24));
}

}  // namespace

FacebookFriendList& addFriendsPanel(Node& ui) {
    auto& friends = ui.addChild("PanelFriends").add<FacebookFriendList>();
    addLoginWindow(friends);
    addListWindow(friends);
    addLoadingWindow(friends);
    addWelcomeWindow(friends);
    return friends;
}

}  // namespace crumb
