// Stand-ins for the two advertising networks. They contact nobody, but keep the networks' timing and threads, and put
// their ads on the `AdStage`. The setting `adsFail` makes them fail.
#pragma once

#include <set>

#include "platform/ads/display_ad_network.h"
#include "platform/ads/video_ad_network.h"
#include "platform/core/worker.h"

namespace crumb {

bool usesLocalAds();

/// Must outlive the ads that it makes.
class LocalDisplayAds final : public DisplayAdNetwork {
public:
    void setChildDirected(bool /*childDirected*/) override {}
    void initialize(std::function<void()> completed) override { thread_.run(std::move(completed)); }
    std::unique_ptr<Ad> load(AdFormat format, const std::string& unitId, AdCallbacks callbacks) override;

private:
    Worker thread_;
};

class LocalVideoAds final : public VideoAdNetwork, public Tracked {
public:
    void initialize(const std::string& gameId, bool testMode, VideoAdsLoadListener& listener) override;
    void load(const std::string& placementId, VideoAdsLoadListener& listener) override;
    void show(const std::string& placementId, VideoAdsShowListener& listener) override;

private:
    std::set<std::string> loaded_;
};

}  // namespace crumb
