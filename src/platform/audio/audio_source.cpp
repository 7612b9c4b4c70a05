/*
 * Passes the wishes of sources, and of the game as a whole, to the one mixer. One-shots need no
 * further care, while the long clip plays on a single stream that one source owns at a time, so
 * pausing and stopping first check that the owner is this source.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"

namespace crumb {

AudioSource::~AudioSource() {
    stop();
}

// The two volumes multiply: 0.5 and 0.5 play at 0.25.
void AudioSource::playOneShot(std::string_view clip, float loudness) const {
    mixer().playEffect(clip, volume_ * loudness);
}

void AudioSource::setClip(std::string_view clip) {
    if (clip == clip_) return;
    stop();
    clip_ = clip;
}

void AudioSource::play() {
    if (mixer().streamOwner() == this && mixer().isStreamPaused()) {
        mixer().pauseStream(false);
    } else {
        mixer().startStream(*this);
    }
}

void AudioSource::pause() {
    if (isPlaying()) mixer().pauseStream(true);
}

void AudioSource::stop() {
    if (mixer().streamOwner() == this) mixer().stopStream();
}

bool AudioSource::isPlaying() const {
    return mixer().streamOwner() == this && mixer().isStreamPlaying();
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    mixer().refreshStreamVolume();
}

float Audio::volume() {
    return mixer().volume();
}

void Audio::setVolume(float volume) {
    mixer().setVolume(volume);
}

const std::vector<std::string>& Audio::played() {
    return mixer().noted();
}

void Audio::forgetPlayed() {
    mixer().noted().clear();
}

}  // namespace crumb
