// The goal summary of a result panel: for each goal, what was achieved against what was asked.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace crumb {

class TargetGetFromGame final : public Component {
public:
    /// Element k holds k + 1 slots, each with the children "bg" and "count" and the numbered marks "enough" and
    /// "noenough".
    std::vector<Ref<Node>> TargetGroup;

protected:
    void onStart() override;
};

}  // namespace crumb
