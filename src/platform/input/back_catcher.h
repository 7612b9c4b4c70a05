// For a window that lies over a scene which knows nothing of it: while the window shows, the back key is its own.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace crumb {

class BackCatcher final : public Component {
public:
    explicit BackCatcher(std::function<void()> onBack) : onBack_(std::move(onBack)) {}

    /// Gives the key to the live catcher that was shown last. False when there is none.
    static bool offerBack();

protected:
    void onEnable() override;

private:
    std::function<void()> onBack_;
};

}  // namespace crumb
