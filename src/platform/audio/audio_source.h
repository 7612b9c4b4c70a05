// Sound. A clip is named after its file in assets/sound, without the ending; the empty name is no clip.
//
// Headless, or without a sound device, what is played is only noted, and a clip never ends by itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace crumb {

/// Plays effects on top of each other, and one clip that can be paused and looped.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    /// Rings out even if the scene changes meanwhile. `loudness` scales the source's volume for this one.
    void playOneShot(std::string_view clip, float loudness = 1) const;

    const std::string& clip() const { return clip_; }
    /// Another clip than the present one stops the source.
    void setClip(std::string_view clip);

    /// Goes on after pause(), and otherwise starts the clip from its beginning. There is one stream for long clips, so
    /// this stops any other source's clip.
    void play();
    void pause();
    void stop();
    /// About the clip only, not the one-shots.
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);

    /// Read when the clip starts.
    bool loop = false;

private:
    std::string clip_;
    float volume_ = 1;
};

class Audio {
public:
    /// From 0 to 1, over all sources.
    static float volume();
    static void setVolume(float volume);

    /// The latest clips started while there was no sound device, oldest first.
    static const std::vector<std::string>& played();
    static void forgetPlayed();
};

}  // namespace crumb
