// Frame-by-frame animation: the sprites whose names are a prefix and a number from 0, shown once through per play.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/image.h"

namespace crumb {

class SpriteAnimation final : public Component {
public:
    /// `sheet` stands before every prefix, as in "pets/posy/".
    SpriteAnimation(Image& image, std::string sheet, float framesPerSecond)
        : image_(image), sheet_(std::move(sheet)), framesPerSecond_(framesPerSecond) {}

    const std::string& prefix() const { return prefix_; }
    /// Stops, on the first frame of the new run.
    void setPrefix(std::string prefix);

    void play();
    bool isPlaying() const;

protected:
    void onPose() override;

private:
    /// Grows beyond the last frame.
    std::size_t frameNow() const;

    Ref<Image> image_;
    std::string sheet_;
    std::string prefix_;
    std::vector<const Sprite*> frames_;
    float framesPerSecond_;
    std::optional<double> beganAt_;
};

}  // namespace crumb
