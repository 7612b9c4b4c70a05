#include "platform/widgets/sprite_animation.h"

#include <algorithm>

#include "platform/core/game_time.h"

namespace crumb {

void SpriteAnimation::setPrefix(std::string prefix) {
    prefix_ = std::move(prefix);
    beganAt_.reset();
    frames_.clear();
    const auto nextName = [this] { return sheet_ + prefix_ + std::to_string(frames_.size()); };
    // The first is asked for even if it is missing, so that a wrong prefix is reported.
    do {
        frames_.push_back(findSprite(nextName()));
    } while (hasSprite(nextName()));
}

void SpriteAnimation::play() {
    beganAt_ = gameTime().now;
}

bool SpriteAnimation::isPlaying() const {
    return beganAt_ && frameNow() < frames_.size();
}

std::size_t SpriteAnimation::frameNow() const {
    return beganAt_ ? static_cast<std::size_t>((gameTime().now - *beganAt_) * framesPerSecond_) : 0;
}

void SpriteAnimation::onPose() {
    if (!frames_.empty()) image_->sprite = frames_[std::min(frameNow(), frames_.size() - 1)];
}

}  // namespace crumb
