// The friends panel: signing in, the list of friends, and the cloud sync that follows a sign-in.
#pragma once

#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "platform/scene/pool.h"
#include "platform/widgets/grid.h"

namespace crumb {

struct StoredRecord;

class FacebookFriendList final : public Component {
public:
    enum class listType { fullPanel, startLevelPanel, endLevelPanel };

    listType type = listType::fullPanel;

    Ref<Node> LoginFullPanel;
    /// On the login panel: says why signing in or the sync came to nothing.
    Ref<Label> loginNote;

    Ref<Node> FriendListFullPanel;
    /// A row, with the children "Name" and "Icon".
    Template friendInfo;
    Ref<Grid> grid;
    Ref<Node> NoFriendTips;

    Ref<Node> FBLoadingPanel;
    Ref<Node> loadinglbl;
    Ref<Node> synclbl;
    Ref<Image> syncBar;
    Ref<Node> FBRewardPanel;

    /// The login panel, or the list when somebody is signed in.
    void ShowFriendPanel();
    void HideLoginFullPanel();
    void HideFriendListFullPanel();

    void LoginFacebook();
    /// The full sync, behind the loading panel.
    void FBLoginFinsh();
    /// A sync without the loading panel.
    void GetUserData();
    /// Creates the record if there is none, and restores nothing.
    void PostUserData();
    /// Stops waiting for the server. A restore that has begun goes on.
    void CancelSync();

    // These need the social network, which is not connected.
    void LoginOutFacebook() {}
    void InviteFBFriends() {}
    void GetAppLink() {}
    void ShareFB() {}
    void SendHeart() {}

protected:
    void onEnable() override;

private:
    void OnFriendsLoadedShow();
    void buildListOnce();

    void listenForOutcome();
    void stopListening();
    void UserSaveController_OnPostUserCompleteAction();
    void UserSaveController_OnGetUserCompleteAction(const StoredRecord& record);
    void UserSaveController_OnNoUpdateCompleteAction();
    void endWithoutOutcome(const char* note);
    Routine RefashButtonState();
    void showList();
    void CloseFBRewardPanel() { FBRewardPanel->setActive(false); }

    bool isLoaded_ = false;
    RoutineHandle refreshing_;
};

}  // namespace crumb
