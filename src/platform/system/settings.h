// The settings: the shipped settings.json, with the data folder's own laid over it.
#pragma once

#include <filesystem>
#include <string>

namespace crumb {

/// An empty address means that no request is made.
struct Settings {
    std::string applicationId;
    std::string dataServer;
    std::string accessKey;
    std::string recordPassword;
    std::string recordEmail;  ///< With `recordAccount`, the placeholder account that every cloud record carries.
    std::string recordAccount;
    std::string deletableRecordId;
    std::string socialGraphUrl;  ///< Where the social network keeps its profile pictures.
    std::string imageServer;
    std::string promoDescriptorUrl;
    std::string moreAppsUrl;
    std::string ads;       ///< "off" or "local"
    bool adsFail = false;  ///< Makes the local stand-in fail every load and every video.
    std::string bannerAdId;
    std::string interstitialAdId;
    std::string rewardAdId;
    std::string videoAdsGameId;
    std::string firstScene;
    bool testMode = false;

    /// Takes over the keys that the file holds. Throws std::runtime_error, naming the file and what is wrong with it.
    void overlay(const std::filesystem::path& file);
};

/// The settings in force, the shipped ones to begin with. A test may change them.
Settings& settings();

}  // namespace crumb
