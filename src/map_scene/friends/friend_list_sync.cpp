// The cloud sync, as the friends panel runs and shows it.
#include "map_scene/friends/facebook_friend_list.h"
#include "map_scene/level_map/button_sprite.h"
#include "map_scene/level_map/title_path.h"
#include "map_scene/panels/panel_manager.h"
#include "platform/storage/prefs.h"
#include "player_data/game_data.h"
#include "services/cloud_save/user_save_controller.h"
#include "services/social/facebook_profile.h"

namespace crumb {
namespace {

constexpr const char* kRecordCreatedKey = "FirstLoginFb";
constexpr float kRewardNoticeSeconds = 2;
constexpr float kRefreshDelaySeconds = 0.1F;
constexpr float kSecondsPerButton = 0.05F;

/// The map reads these only when it starts.
void refreshAvatarAndStarTotal() {
    // Either component may be absent from the scene, so both are looked up and checked on each
    // call.
    if (auto* avatar = world().find<TitlePath>()) avatar->moveToFrontier();
    const auto* hub = world().find<PanelManager>();
    if (hub && hub->topSnowNumber) hub->topSnowNumber->setNumber(Prefs::getInt(kStarTotalKey));
}

}  // namespace

// Swaps the login panel for the loading panel, then listens before it sends the request, so that
// even an immediate answer is heard.
void FacebookFriendList::FBLoginFinsh() {
    FacebookProfile::OnLoginFinished.unsubscribe(*this);
    GameData::isPanelOpen = true;
    LoginFullPanel->setActive(false);
    FBLoadingPanel->setActive(true);
    loadinglbl->setActive(true);
    synclbl->setActive(false);
    listenForOutcome();
    // Has to come after listenForOutcome(), which begins by dropping this very subscription.
    UserSaveController::OnPostUserCompleteAction.subscribe(
        *this, [this](const HttpResponse&) { UserSaveController_OnPostUserCompleteAction(); });
    UserSaveController::Instance()->GetUserData();
}

// With the loading panel hidden, a failure passes without a note, because endWithoutOutcome()
// returns early. A success still opens the friends list.
void FacebookFriendList::GetUserData() {
    listenForOutcome();
    UserSaveController::Instance()->GetUserData();
}

void FacebookFriendList::PostUserData() {
    // Sends the same request as GetUserData() but subscribes to no outcome, so it neither restores
    // a record nor opens a panel by itself.
    UserSaveController::Instance()->GetUserData();
}

void FacebookFriendList::CancelSync() {
    // A running refresh means that the record is already restored; it is left to finish so that
    // the remaining buttons are dressed and the list is shown.
    if (!refreshing_.running()) endWithoutOutcome("");
}

void FacebookFriendList::listenForOutcome() {
    // Clears what an unfinished sync left behind, so each outcome is handled once.
    stopListening();
    UserSaveController::OnGetUserCompleteAction.subscribe(
        *this, [this](const StoredRecord& record) { UserSaveController_OnGetUserCompleteAction(record); });
    UserSaveController::OnNoUpdateCompleteAction.subscribe(*this,
                                                           [this] { UserSaveController_OnNoUpdateCompleteAction(); });
    UserSaveController::OnSyncFailed.subscribe(*this, [this] { endWithoutOutcome("The cloud could not be reached."); });
}

void FacebookFriendList::stopListening() {
    UserSaveController::OnPostUserCompleteAction.unsubscribe(*this);
    UserSaveController::OnGetUserCompleteAction.unsubscribe(*this);
    UserSaveController::OnNoUpdateCompleteAction.unsubscribe(*this);
    UserSaveController::OnSyncFailed.unsubscribe(*this);
}

void FacebookFriendList::UserSaveController_OnNoUpdateCompleteAction() {
    stopListening();
    showList();
}

void FacebookFriendList::UserSaveController_OnPostUserCompleteAction() {
    stopListening();
    showList();
    // The reward panel appears only the first time; the stored key keeps later posts from showing
    // it again.
    if (Prefs::getInt(kRecordCreatedKey) != 0) return;
    Prefs::setInt(kRecordCreatedKey, 1);
    FBRewardPanel->setActive(true);
    after(kRewardNoticeSeconds, [this] { CloseFBRewardPanel(); });
}

void FacebookFriendList::UserSaveController_OnGetUserCompleteAction(const StoredRecord& record) {
    stopListening();
    // The progress is restored first, because the avatar, the star total and the buttons refreshed
    // below all read it.
    if (!record.restore(UserSaveController::Instance()->UserName))
        return endWithoutOutcome("Your cloud save could not be read.");
    refreshAvatarAndStarTotal();
    loadinglbl->setActive(false);
    synclbl->setActive(true);
    refreshing_.stop();
    refreshing_ = start(RefashButtonState());
}

void FacebookFriendList::endWithoutOutcome(const char* note) {
    stopListening();
    // The subscriptions are gone by now in either case; only a sync that the player is watching
    // returns to the login panel.
    if (!FBLoadingPanel->activeSelf()) return;
    FBLoadingPanel->setActive(false);
    LoginFullPanel->setActive(true);
    loginNote->text = note;
}

// Redresses the buttons one at a time while the bar fills. With 40 buttons each adds 0.025, and
// the whole takes about 2.1 seconds. With none, the loop and its division are skipped and the list
// opens after the first delay.
Routine FacebookFriendList::RefashButtonState() {
    syncBar->fill = 0;
    co_await seconds(kRefreshDelaySeconds);
    const auto found = world().findAll<ButtonSprite>();
    // Holds references across the waits, since a button may be destroyed between two steps. The
    // check below skips such a button, yet the bar still moves on and ends full.
    const std::vector<Ref<ButtonSprite>> buttons{found.begin(), found.end()};
    for (const Ref<ButtonSprite>& button : buttons) {
        if (button) button->SyncButton();
        syncBar->fill += 1.F / static_cast<float>(buttons.size());
        co_await seconds(kSecondsPerButton);
    }
    showList();
}

void FacebookFriendList::showList() {
    // Set here because a sync without the loading panel has not set it. It stays true until
    // HideFriendListFullPanel().
    GameData::isPanelOpen = true;
    FBLoadingPanel->setActive(false);
    FriendListFullPanel->setActive(true);
}

}  // namespace crumb
