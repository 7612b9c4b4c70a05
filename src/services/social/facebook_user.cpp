/*
 * Turns a user's JSON into text fields, forms picture addresses and keeps at most one sprite for
 * each size. Pictures arrive through addImage, which stores them and raises OnProfileImageLoaded;
 * LoadProfileImage raises the same event for a size that is already stored.
 */
#include "services/social/facebook_user.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/http/http.h"
#include "platform/system/settings.h"

namespace crumb {
namespace {

const char* sizeName(FacebookProfileImageSize size) {
    // Indexed by the enumerator's value, so the order must match FacebookProfileImageSize: small
    // is 2 and gives "small". A value past the end throws.
    static constexpr std::array kNames{"large", "normal", "small", "square"};
    return kNames.at(static_cast<std::size_t>(size));
}

// For user 42 and the square size the path is /42/picture?type=square.
std::string graphPictureUrl(const std::string& userId, FacebookProfileImageSize size) {
    return joinUrl(settings().socialGraphUrl,
                   fmt::format("/{}/picture?type={}", percentEncode(userId), sizeName(size)));
}

/// Empty when absent; a value of another type in its text form.
std::string textAt(const nlohmann::json& object, const char* path) {
    // The pointer walks nested objects, so /picture/data/url counts as absent when any step is
    // missing. The check must come first, because indexing a const object by a missing key is
    // undefined.
    const nlohmann::json::json_pointer place{path};
    if (!object.contains(place) || object[place].is_null()) return {};
    // A numeric id 42 becomes "42", without quotes.
    return object[place].is_string() ? object[place].get<std::string>() : object[place].dump();
}

}  // namespace

const Sprite* ProfileImages::GetProfileImage(FacebookProfileImageSize size) const {
    const auto found = profileImages.find(size);
    return found == profileImages.end() ? nullptr : found->second;
}

// RawJSON stays empty for a user built this way.
FacebookUserInfo::FacebookUserInfo(const nlohmann::json& user)
    : _id(textAt(user, "/id")),
      _name(textAt(user, "/name")),
      _first_name(textAt(user, "/first_name")),
      _last_name(textAt(user, "/last_name")),
      _username(textAt(user, "/username")),
      _profile_url(textAt(user, "/link")),
      _email(textAt(user, "/email")),
      _picUrl(textAt(user, "/picture/data/url")) {}

// An address that came with the user wins whatever size is asked for.
std::string FacebookUserInfo::GetProfileUrl(FacebookProfileImageSize size) const {
    return _picUrl.empty() ? graphPictureUrl(_id, size) : _picUrl;
}

void FacebookUserInfo::LoadProfileImage(FacebookProfileImageSize size) const {
    if (GetProfileImage(size)) {
        logWarning("Profile image already loaded, size: {}", sizeName(size));
        OnProfileImageLoaded.raise(*this);
    }
    logInfo("LOAD IMAGE URL: {}", GetProfileUrl(size));
}

void FacebookUserInfo::addImage(FacebookProfileImageSize size, const Sprite* image) {
    // A null is not stored, so a null from GetProfileImage can only mean that the size is absent.
    if (image) profileImages.try_emplace(size, image);
    OnProfileImageLoaded.raise(*this);
}

// A score carries no address of its own, so it is formed from the user id each time.
std::string FacebookScore::GetProfileUrl(FacebookProfileImageSize size) const {
    return graphPictureUrl(UserId, size);
}

}  // namespace crumb
