// The jar in which a board without moves is shaken. Its three parts play their clips and hide themselves.
#pragma once

#include "board_engine/board_effects.h"
#include "platform/scene/node.h"

namespace crumb {

class ResetBoardAnimation final : public ReshuffleJar {
public:
    void showAnimation() override {
        for (const Ref<Node>& part : {title, guanzi, guanzigai}) {
            // One reshuffle can follow on the heels of another, and must begin the clips anew.
            part->setActive(false);
            part->setActive(true);
        }
    }

    Ref<Node> title;
    Ref<Node> guanzi;     ///< The jar.
    Ref<Node> guanzigai;  ///< Its lid.
};

}  // namespace crumb
