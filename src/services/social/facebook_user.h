// The people of the social network, their scores and their pictures.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/assets/sprite.h"
#include "platform/core/event.h"

namespace crumb {

enum class FacebookProfileImageSize { large, normal, small, square };

/// The pictures downloaded so far.
class ProfileImages {
public:
    std::map<FacebookProfileImageSize, const Sprite*> profileImages;

    /// Null when there is none of that size.
    const Sprite* GetProfileImage(FacebookProfileImageSize size) const;
};

class FacebookUserInfo : public ProfileImages {
public:
    /// Keeps the text and parses nothing.
    explicit FacebookUserInfo(std::string rawJson) : _rawJSON(std::move(rawJson)) {}
    explicit FacebookUserInfo(const nlohmann::json& user);

    /// A picture was added, or was already there.
    Event<const FacebookUserInfo&> OnProfileImageLoaded;

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& FirstName() const { return _first_name; }
    const std::string& LastName() const { return _last_name; }
    const std::string& UserName() const { return _username; }
    const std::string& ProfileUrl() const { return _profile_url; }
    const std::string& Email() const { return _email; }
    const std::string& RawJSON() const { return _rawJSON; }
    const std::string& PictureUrl() const { return _picUrl; }

    /// The address of the picture.
    std::string GetProfileUrl(FacebookProfileImageSize size) const;
    /// Fetches nothing: it only announces a picture that is already there.
    void LoadProfileImage(FacebookProfileImageSize size) const;

    // The first picture of a size stays.
    void AddImageToProfileImages(const Sprite* image) { OnSquareImageLoaded(image); }
    void OnSquareImageLoaded(const Sprite* image) { addImage(FacebookProfileImageSize::square, image); }
    void OnLargeImageLoaded(const Sprite* image) { addImage(FacebookProfileImageSize::large, image); }
    void OnNormalImageLoaded(const Sprite* image) { addImage(FacebookProfileImageSize::normal, image); }
    void OnSmallImageLoaded(const Sprite* image) { addImage(FacebookProfileImageSize::small, image); }

private:
    void addImage(FacebookProfileImageSize size, const Sprite* image);

    std::string _id;
    std::string _name;
    std::string _first_name;
    std::string _last_name;
    std::string _username;
    std::string _profile_url;
    std::string _email;
    std::string _rawJSON;
    std::string _picUrl;
};

struct FacebookScore : ProfileImages {
    std::string UserId;
    std::string UserName;
    std::string AppId;
    std::string AppName;
    int value = 0;

    std::string GetProfileUrl(FacebookProfileImageSize size) const;
};

}  // namespace crumb
