/*
 * Keeps the scores and adds downloaded pictures to the records of the player and the friends. Both
 * picture routines go through `downloadImage`, which gives null on failure, and they raise their
 * event only after a picture has been added, so listeners hear nothing of a failed one.
 */
#include "services/social/facebook_profile.h"

#include "platform/assets/picture.h"
#include "platform/core/log.h"
#include "platform/http/http.h"

namespace crumb {
namespace {

Routine downloadImage(std::string url, const Sprite*& image) {
    if (url.empty()) logInfo("url is empty");
    HttpResponse answer;
    co_await fetchAsJpeg(url, answer);
    image = answer.ok() ? decodePicture(answer.body) : nullptr;
}

}  // namespace

void FacebookProfile::onStart() {
    OnLoginStarted.subscribe(*this, [] { logInfo("-------FBOnLoginStarted-------"); });
}

std::vector<FacebookProfile::User> FacebookProfile::friendsList() const {
    std::vector<User> list;
    for (const auto& [id, user] : friends) list.push_back(user);
    return list;
}

// Each score is filed twice, by app and by user. The last one wins under either key, even if it is
// lower: 50 and then 30 leaves 30.
void FacebookProfile::AddToUserScores(const FacebookScore& score) {
    userScores[score.AppId] = score;
    appScores[score.UserId] = score;
}

int FacebookProfile::GetScoreByUserId(const std::string& userId) const {
    // A user without a score reads the same as one who scored 0.
    return appScores.contains(userId) ? appScores.at(userId).value : 0;
}

FacebookScore FacebookProfile::GetCurrentPlayerScoreByAppId(const std::string& appId) const {
    if (userScores.contains(appId)) return userScores.at(appId);
    // The record names the app and the player but is not added to `userScores`.
    FacebookScore none;
    none.AppId = appId;
    none.UserId = UserId();
    return none;
}

Routine FacebookProfile::downloadUserImage(std::string url) {
    const Sprite* image = nullptr;
    co_await downloadImage(url, image);
    // `userInfo` is tested after the wait, so the picture goes to the record that is present by
    // then.
    if (!image || !userInfo) co_return;
    userInfo->AddImageToProfileImages(image);
    OnUserProfileImageLoaded.raise(*userInfo);
}

Routine FacebookProfile::downloadFriendImage(User info, std::string url) {
    logInfo("----DownloadImage-----");
    const Sprite* image = nullptr;
    co_await downloadImage(url, image);
    logInfo("----ConvertUrlToTexture2dSuccess-----");
    if (!image) co_return logInfo("----image is null -----");
    logInfo("----image -----");
    info->AddImageToProfileImages(image);
    // Raised once for each picture that arrives, not once for the whole list, so listeners must
    // bear repeated calls.
    OnFriendsLoaded.raise();
}

void FacebookProfile::ParseFriendsData(const std::string& data) {
    logInfo("ParceFriendsData");
    logInfo("{}", data);
}

void FacebookProfile::FBOnLogOut() {
    logInfo("-------FBOnLogOut-------");
    // `front` is undefined on an empty list, so the pictures are tested as well as the button.
    if (LoginBtn && !LoginBtnStatus.empty()) LoginBtn->sprite = LoginBtnStatus.front();
}

}  // namespace crumb
