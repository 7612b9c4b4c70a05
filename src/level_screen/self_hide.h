// Lets an animation hide the node that it plays on.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

class SelfHide final : public Component {
public:
    void Hide() { node().setActive(false); }
};

}  // namespace crumb
