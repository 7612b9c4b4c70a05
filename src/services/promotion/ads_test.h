// The controller of the scene "AdsTest", where the promotion window can be tried out.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

class AdsTest final : public Component {
public:
    /// Optional: shown once there is a game to promote.
    Ref<Node> crossBtn;

    void TestScene();
    void AdsScene();
    void Back();
    /// Deletes every preference.
    void Clear();
    void ShowPromoWindow(int hour);

protected:
    void onStart() override { start(revealButton()); }

private:
    Routine revealButton();
};

}  // namespace crumb
