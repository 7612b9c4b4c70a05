// The sound device: many effects at once and one stream of music, mixed by `Mix`. While it is closed, what would play
// is noted.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace crumb {

class AudioSource;

/// Since the device opened.
struct MixerCounts {
    int dropped = 0;   ///< Effects that found no voice.
    int cutShort = 0;  ///< Effects that gave their voice to another before they ended.
};

class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Without a sound device this logs a line, and the game goes on in silence.
    void open();

    void playEffect(std::string_view clip, float volume);

    /// The source whose clip is on the stream, playing or paused.
    const AudioSource* streamOwner() const { return streamOwner_; }
    void startStream(const AudioSource& source);
    void stopStream();
    void pauseStream(bool paused);
    bool isStreamPaused() const { return streamPaused_; }
    bool isStreamPlaying() const;
    void refreshStreamVolume() const;

    /// Silences everything while the application is paused.
    void suspend(bool suspended);

    float volume() const { return volume_; }
    void setVolume(float volume);

    std::vector<std::string>& noted() { return noted_; }
    MixerCounts counts() const;

private:
    struct Device;

    bool isStreamWanted() const { return streamOwner_ != nullptr && !streamPaused_; }
    void note(std::string_view clip);
    void refreshPauses() const;
    float streamGain() const;

    std::unique_ptr<Device> device_;
    const AudioSource* streamOwner_ = nullptr;
    bool streamPaused_ = false;
    bool suspended_ = false;
    float volume_ = 1;
    std::vector<std::string> noted_;
};

Mixer& mixer();

}  // namespace crumb
