// The gift popup: one of three offers, drawn anew at every opening.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace crumb {

class PanelGift final : public Component {
public:
    std::vector<Ref<Node>> giftPanels;
    int num = -1;  ///< The offer on show.

    void GiftPanelShow();
    void selectPanel();
    void CLoseLayer();
    void buyBtn() {}
};

}  // namespace crumb
