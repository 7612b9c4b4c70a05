// Keeps the label beside it showing the player's coins.
#pragma once

#include "platform/draw/label.h"

namespace crumb {

class CoinNumber final : public Component {
public:
    Ref<Label> label;
    int oldCoinNum = 0;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void refresh();
};

}  // namespace crumb
