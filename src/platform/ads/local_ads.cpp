/*
 * Imitates both advertising networks, putting their full-screen acts and the banner on the shared
 * `AdStage`. Callers get their answers later and not from within the call: display ads queue them
 * on the network's thread, and video ads hand them to `postAnswer`. A show needs a load that
 * succeeded, and a full-screen show uses that load up. The setting `adsFail` turns loads and video
 * shows into failures.
 */
#include "platform/ads/local_ads.h"

#include <atomic>

#include "platform/ads/ad_stage.h"
#include "platform/system/settings.h"

namespace crumb {
namespace {

// Calling an empty `std::function` would throw. `Args` is deduced from the callback alone, because
// `remove_reference_t` keeps the second pack out of deduction.
template <class... Args>
void call(const std::function<void(Args...)>& callback, const std::remove_reference_t<Args>&... args) {
    if (callback) callback(args...);
}

// Being `Tracked`, it can be held by the stage through a `Ref` that tells when the ad is gone.
class LocalAd final : public Ad, public Tracked {
public:
    LocalAd(Worker& thread, AdFormat format, AdCallbacks callbacks)
        : thread_(thread), format_(format), shared_(std::make_shared<Shared>()) {
        shared_->on = std::move(callbacks);
        // The task captures the shared state instead of `this`, and the setting is read here, on
        // the calling thread.
        thread_.run([shared = shared_, fails = settings().adsFail] {
            // Set before the callback, which therefore already finds the ad loaded.
            shared->loaded = !fails;
            call(fails ? shared->on.failedToLoad : shared->on.loaded);
        });
    }

    bool isLoaded() const override { return shared_->loaded; }

    void show() override {
        if (!isLoaded()) return;
        if (format_ == AdFormat::Banner) {
            adStage().banner = *this;
        } else {
            showFullScreen();
        }
    }

    void hide() override { adStage().banner = nullptr; }

private:
    /// With the network's thread, which may still be at work when the ad is destroyed.
    struct Shared {
        // Filled in before the first task is queued and not changed afterwards, so it needs no
        // lock.
        AdCallbacks on;
        // Atomic because the load task sets it on the network's thread, while `isLoaded` and
        // `showFullScreen` use it from the caller's.
        std::atomic<bool> loaded = false;
    };

    void showFullScreen() {
        // Cleared at once, so a second `show` returns early even while the first is still on.
        shared_->loaded = false;
        thread_.run([shared = shared_] { call(shared->on.opening); });
        const auto act = format_ == AdFormat::Rewarded ? AdStage::Act::Video : AdStage::Act::Card;
        // The ad may be destroyed while its act is on. Then `close` is not reached, and neither a
        // reward nor the closing is reported.
        adStage().present(act, [ad = Ref<LocalAd>{*this}](bool watched) {
            if (ad) ad->close(watched);
        });
    }

    void close(bool watched) {
        thread_.run([shared = shared_, watched] {
            // The reward is reported before the closing, so a caller that settles up on `closed`
            // already knows of it. A card ends only by dismissal, which leaves `watched` false.
            if (watched) call(shared->on.earnedReward, AdReward{1, "Reward"});
            call(shared->on.closed);
        });
    }

    Worker& thread_;
    AdFormat format_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace

bool usesLocalAds() {
    return settings().ads == "local";
}

std::unique_ptr<Ad> LocalDisplayAds::load(AdFormat format, const std::string& /*unitId*/, AdCallbacks callbacks) {
    return std::make_unique<LocalAd>(thread_, format, std::move(callbacks));
}

void LocalVideoAds::initialize(const std::string& /*gameId*/, bool /*testMode*/, VideoAdsLoadListener& listener) {
    postAnswer(*this, [&listener] { listener.OnInitializationComplete(); });
}

void LocalVideoAds::load(const std::string& placementId, VideoAdsLoadListener& listener) {
    // Unlike in `show`, the listener is held by plain reference and must still exist when the
    // answer runs.
    postAnswer(*this, [this, placementId, &listener] {
        if (settings().adsFail) return listener.OnVideoAdsFailedToLoad(placementId, "NO_FILL", "told to fail");
        // Recorded before the listener hears of it, so that a `show` made in response finds the
        // video.
        loaded_.insert(placementId);
        listener.OnVideoAdsAdLoaded(placementId);
    });
}

void LocalVideoAds::show(const std::string& placementId, VideoAdsShowListener& listener) {
    // The stage keeps a copy of this until the video ends, long after `show` has returned. The
    // listener is therefore held weakly, and its news is dropped if it has gone.
    const auto tell = [network = Ref<Tracked>{*this}, weak = listener.whileAlive()](auto news) {
        postAnswer(network, [weak, news] {
            if (const auto alive = weak.lock()) news(*alive);
        });
    };
    // `erase` comes first and uses up the load even when the show is told to fail. A second show
    // without a new load finds 0 entries and is refused.
    if (loaded_.erase(placementId) == 0 || settings().adsFail) {
        tell([placementId](auto& to) {
            to.OnVideoAdsShowFailure(placementId, "NOT_READY", "there is no video to play");
        });
        return;
    }
    // Posted before the act begins, ahead of any news of its end.
    tell([placementId](auto& to) { to.OnVideoAdsShowStart(placementId); });
    adStage().present(AdStage::Act::Video, [tell, placementId](bool watched) {
        const auto state = watched ? VideoAdsCompletionState::Completed : VideoAdsCompletionState::Skipped;
        tell([placementId, state](auto& to) { to.OnVideoAdsShowComplete(placementId, state); });
    });
}

}  // namespace crumb
