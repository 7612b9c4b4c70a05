// Picks the level's background by how far along the trail it lies.
#pragma once

#include <array>
#include <string>

#include "platform/scene/node.h"

namespace crumb {

/// Sets the `Image` on its node.
class BgChange final : public Component {
public:
    std::array<std::string, 6> bgs;

protected:
    void onCreate() override;
};

}  // namespace crumb
