#include "platform/ads/ad_networks.h"

#include "platform/ads/local_ads.h"

namespace crumb {
namespace {

// Drops the `initialize` callback and loads null, so a caller must neither wait for the one nor
// use the other untested.
class NoDisplayAds final : public DisplayAdNetwork {
    void setChildDirected(bool) override {}
    void initialize(std::function<void()>) override {}
    std::unique_ptr<Ad> load(AdFormat, const std::string&, AdCallbacks) override { return nullptr; }
};

// Its listeners hear nothing, not even a failure, so waiting for an answer would not end.
class NoVideoAds final : public VideoAdNetwork {
    void initialize(const std::string&, bool, VideoAdsLoadListener&) override {}
    void load(const std::string&, VideoAdsLoadListener&) override {}
    void show(const std::string&, VideoAdsShowListener&) override {}
};

}  // namespace

std::unique_ptr<DisplayAdNetwork> makeDisplayAdNetwork() {
    if (usesLocalAds()) return std::make_unique<LocalDisplayAds>();
    return std::make_unique<NoDisplayAds>();
}

std::unique_ptr<VideoAdNetwork> makeVideoAdNetwork() {
    if (usesLocalAds()) return std::make_unique<LocalVideoAds>();
    return std::make_unique<NoVideoAds>();
}

}  // namespace crumb
