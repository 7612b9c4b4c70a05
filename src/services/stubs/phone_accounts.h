// Where the phones' own sign-in panels and cloud storage would plug in.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

/// Hides its node: there is nothing to sign in to.
class AbsentSignIn : public Component {
protected:
    void onStart() override { node().setActive(false); }
};

class GoogleLogin final : public AbsentSignIn {};
class IOSManager final : public AbsentSignIn {};
class iCloudManagerEdit final : public Component {};

}  // namespace crumb
