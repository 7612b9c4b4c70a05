// The second advertising network: videos in named placements. It calls back on the main thread, in a later frame.
#pragma once

#include <memory>
#include <string>

namespace crumb {

enum class VideoAdsCompletionState { Skipped, Completed, Unknown };

/// Hears how one showing goes. A listener that is destroyed meanwhile simply hears no more.
class VideoAdsShowListener {
public:
    VideoAdsShowListener() = default;
    VideoAdsShowListener(const VideoAdsShowListener&) = delete;
    VideoAdsShowListener& operator=(const VideoAdsShowListener&) = delete;
    virtual ~VideoAdsShowListener() = default;

    virtual void OnVideoAdsShowFailure(const std::string& placementId, const std::string& error,
                                       const std::string& message) = 0;
    virtual void OnVideoAdsShowStart(const std::string& /*placementId*/) {}
    virtual void OnVideoAdsShowClick(const std::string& /*placementId*/) {}
    virtual void OnVideoAdsShowComplete(const std::string& placementId, VideoAdsCompletionState state) = 0;

    std::weak_ptr<VideoAdsShowListener> whileAlive() const { return self_; }

private:
    std::shared_ptr<VideoAdsShowListener> self_{this, [](VideoAdsShowListener*) {}};
};

/// Hears how starting up and loading go. It must outlive the network.
class VideoAdsLoadListener {
public:
    virtual ~VideoAdsLoadListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    virtual void OnVideoAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnVideoAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                        const std::string& message) = 0;
};

class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;

    virtual void initialize(const std::string& gameId, bool testMode, VideoAdsLoadListener& listener) = 0;
    virtual void load(const std::string& placementId, VideoAdsLoadListener& listener) = 0;
    virtual void show(const std::string& placementId, VideoAdsShowListener& listener) = 0;
};

}  // namespace crumb
