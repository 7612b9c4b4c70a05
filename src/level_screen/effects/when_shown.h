// Lets the scene tie a reaction to a node's appearing, as the baker's jump is tied to a combo banner.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace crumb {

class WhenShown final : public Component {
public:
    explicit WhenShown(std::function<void()> reaction) : reaction_(std::move(reaction)) {}

private:
    void onEnable() override { reaction_(); }

    std::function<void()> reaction_;
};

}  // namespace crumb
