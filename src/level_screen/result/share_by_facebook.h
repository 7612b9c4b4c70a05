// The win panel's invitation to a friend.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

class ShareByFaceBook final : public Component {
public:
    void ShareButton();
};

}  // namespace crumb
