// The panels and the list.
#include "map_scene/friends/facebook_friend_list.h"

#include "platform/core/log.h"
#include "player_data/game_data.h"
#include "services/social/facebook_profile.h"

namespace crumb {

// Other list types build nothing here. While the friends are still loading, the list waits for the
// event; unsubscribing first keeps a panel that is opened twice from being called twice.
void FacebookFriendList::onEnable() {
    if (type != listType::fullPanel) return;
    if (socialProfile().IsFrindsInfoLoaded) return buildListOnce();
    FacebookProfile::OnFriendsLoaded.unsubscribe(*this);
    FacebookProfile::OnFriendsLoaded.subscribe(*this, [this] { OnFriendsLoadedShow(); });
}

void FacebookFriendList::OnFriendsLoadedShow() {
    logInfo("-----OnFriendsLoadedShow----{}", socialProfile().friends.size());
    FacebookProfile::OnFriendsLoaded.unsubscribe(*this);
    buildListOnce();
}

void FacebookFriendList::buildListOnce() {
    // The flag is set before anything is built, so the rows are made once for this component's
    // life and a later change of friends adds none.
    if (std::exchange(isLoaded_, true)) return;
    const auto friends = socialProfile().friendsList();
    NoFriendTips->setActive(friends.empty());
    if (friends.empty()) logInfo("Invite your Friends");
    for (const auto& user : friends) {
        const Node& row = friendInfo.instantiate(grid->node());
        logInfo("name = {}", user->Name());
        row.child("Name").get<Label>()->text = user->Name();
        const Sprite* picture = user->GetProfileImage(FacebookProfileImageSize::square);
        // Without a picture the row keeps the sprite that its template came with.
        if (picture) row.child("Icon").get<Image>()->sprite = picture;
    }
    // Must follow the loop, since the grid can only lay out rows that are already in it.
    grid->reposition();
}

void FacebookFriendList::ShowFriendPanel() {
    GameData::isPanelOpen = true;
    // Clears the note of an earlier attempt, which would otherwise show again on the login panel.
    loginNote->text.clear();
    (socialProfile().IsLogin() ? FriendListFullPanel : LoginFullPanel)->setActive(true);
}

void FacebookFriendList::HideLoginFullPanel() {
    LoginFullPanel->setActive(false);
    GameData::isPanelOpen = false;
}

void FacebookFriendList::HideFriendListFullPanel() {
    FriendListFullPanel->setActive(false);
    GameData::isPanelOpen = false;
}

// Starts no sync itself: FBLoginFinsh() runs when OnLoginFinished fires, and a repeated press
// leaves one subscription.
void FacebookFriendList::LoginFacebook() {
    FacebookProfile::OnLoginFinished.unsubscribe(*this);
    FacebookProfile::OnLoginFinished.subscribe(*this, [this] { FBLoginFinsh(); });
    loginNote->text = "Sorry, signing in is not available.";
}

}  // namespace crumb
