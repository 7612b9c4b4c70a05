// Makes a goal icon blink, if it has eyes: a sprite whose name contains "gem " has a twin that ends in " 1".
#pragma once

#include <string>

#include "platform/draw/image.h"

namespace crumb {

class TopTargetAnim final : public Component {
private:
    void onStart() override;
    Routine blink(float wfs0);
    /// A blink is the steady motion of an icon at rest, which the window may show at a lower rate.
    void show(const Sprite* eyes);

    Ref<Image> gem;
    std::string normal_tag;
};

}  // namespace crumb
