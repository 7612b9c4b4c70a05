// The game's place for a social-network account. No network is connected to it, so nobody signs in. Whoever connects
// one fills in the user, the friends and the scores, and raises the events; `OnLoginFinished` starts a cloud sync.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/image.h"
#include "platform/scene/lasting_service.h"
#include "services/social/facebook_user.h"

namespace crumb {

class FacebookProfile final : public LastingService<FacebookProfile> {
public:
    using User = std::shared_ptr<FacebookUserInfo>;

    static constexpr const char* kTypeName = "FacebookProfile";
    static inline Ref<FacebookProfile>& main = Instance;

    // Subscriptions end with their owners, so a reset leaves these empty.
    static inline Event<const FacebookUserInfo&> OnUserProfileImageLoaded;
    static inline Event<> OnLoginStarted;
    static inline Event<> OnLoginFinished;
    static inline Event<> OnLogOut;
    static inline Event<> OnFriendsLoaded;

    /// Null while nobody is signed in.
    User userInfo;
    std::map<std::string, User> friends;  ///< By user id.
    std::map<std::string, User> InvitableFriends;
    bool IsFrindsInfoLoaded = false;

    std::map<std::string, FacebookScore> userScores;  ///< The player's, by application id.
    std::map<std::string, FacebookScore> appScores;   ///< In this game, by user id.
    int lastSubmitedScore = 0;
    std::string lastSubmitedLevel;

    Ref<Image> LoginBtn;
    /// The first is the signed-out look.
    std::vector<const Sprite*> LoginBtnStatus;

    /// Empty while nobody is signed in.
    std::string UserId() const { return userInfo ? userInfo->Id() : std::string{}; }
    std::vector<User> friendsList() const;

    void SubmitScore(int score) { lastSubmitedScore = score; }
    void SubmitScore(std::string level) { lastSubmitedLevel = std::move(level); }
    /// Both enter the score in both maps.
    void AddToUserScores(const FacebookScore& score);
    void AddToAppScores(const FacebookScore& score) { AddToUserScores(score); }
    int GetScoreByUserId(const std::string& userId) const;
    FacebookScore GetCurrentPlayerScoreByAppId(const std::string& appId) const;
    int GetCurrentPlayerIntScoreByAppId(const std::string& appId) const {
        return GetCurrentPlayerScoreByAppId(appId).value;
    }

    void LoadUserProfileImage(std::string url) { start(downloadUserImage(std::move(url))); }
    void LoadProfileImage(User info, std::string url) { start(downloadFriendImage(std::move(info), std::move(url))); }
    static void ParseFriendsData(const std::string& data);

    void FBButtonClicked(Image& image) { LoginBtn = image; }
    void FBOnLogOut();

    // What would talk to the network.
    bool IsInitialized() const { return false; }
    bool IsLogin() const { return false; }
    std::string AppId() const { return {}; }
    void Init() {}
    void Login() {}
    void Logout() {}
    void LoadUserData() {}
    void LoadFriends() {}
    void LoadPlayerScores() {}
    void LoadAppScores() {}
    void SendAppInvite() {}
    void AppRequest() {}
    void Share() {}
    void FBButtonClicked() {}
    void FBOnLoginFinshed() {}

protected:
    void onStart() override;

private:
    Routine downloadUserImage(std::string url);
    static Routine downloadFriendImage(User info, std::string url);
};

inline FacebookProfile& socialProfile() {
    return FacebookProfile::provide();
}

}  // namespace crumb
