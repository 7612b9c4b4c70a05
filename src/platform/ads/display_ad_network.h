// The first advertising network: a banner, and full-screen ads with and without a reward.
// It is called on the main thread, and calls back on a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace crumb {

/// A banner is as wide as the screen and sits at its bottom.
enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdReward {
    int amount = 0;
    std::string type;
};

/// Any of these may be left empty.
struct AdCallbacks {
    std::function<void()> loaded{};
    std::function<void()> failedToLoad{};
    std::function<void()> opening{};
    std::function<void(const AdReward&)> earnedReward{};
    std::function<void()> closed{};
};

/// A full-screen ad can be shown once. Destroying a banner takes it off the screen.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    /// Banners only.
    virtual void hide() = 0;
};

class DisplayAdNetwork {
public:
    virtual ~DisplayAdNetwork() = default;

    virtual void setChildDirected(bool childDirected) = 0;
    virtual void initialize(std::function<void()> completed) = 0;
    /// Null when the network makes no ads at all.
    virtual std::unique_ptr<Ad> load(AdFormat format, const std::string& unitId, AdCallbacks callbacks) = 0;
};

}  // namespace crumb
