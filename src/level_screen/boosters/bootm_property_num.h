// The badge of a booster button: the stock, or the price when there is none.
#pragma once

#include "platform/draw/label.h"

namespace crumb {

struct Booster;

void showBoosterCount(int count, Label& text, Node& countBadge, Node& priceBadge);

/// Keeps the badge true however the stock changes. It knows its booster by its node's name.
class BootmPropertyNUm final : public Component {
public:
    Ref<Node> text_num;  ///< With a child "Text".
    Ref<Node> coin;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    Ref<Label> text;
    const Booster* booster_ = nullptr;
    int num = -1;  ///< What the badge shows; -1 before the first look.
};

}  // namespace crumb
