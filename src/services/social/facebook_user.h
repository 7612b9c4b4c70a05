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
    explicit FacebookUserInfo(std::string rawJson) : rawJson_(std::move(rawJson)) {}
    explicit FacebookUserInfo(const nlohmann::json& user);

    /// A picture was added, or was already there.
    Event<const FacebookUserInfo&> OnProfileImageLoaded;

    const std::string& Id() const { return id_; }
    const std::string& Name() const { return name_; }
    const std::string& FirstName() const { return firstName_; }
    const std::string& LastName() const { return lastName_; }
    const std::string& UserName() const { return userName_; }
    const std::string& ProfileUrl() const { return profileUrl_; }
    const std::string& Email() const { return email_; }
    const std::string& RawJSON() const { return rawJson_; }
    const std::string& PictureUrl() const { return pictureUrl_; }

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

    std::string id_;
    std::string name_;
    std::string firstName_;
    std::string lastName_;
    std::string userName_;
    std::string profileUrl_;
    std::string email_;
    std::string rawJson_;
    std::string pictureUrl_;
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
