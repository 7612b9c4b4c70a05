// A level object that never starts, for the editor operations to work on.
#pragma once

#include "level_rules/board_layout.h"
#include "platform/scene/node.h"

namespace crumb {

class Workbench {
public:
    explicit Workbench(const LevelFile& level);
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    BoardLayout& layout() const { return *layout_; }

private:
    Ref<BoardLayout> layout_;
};

}  // namespace crumb
