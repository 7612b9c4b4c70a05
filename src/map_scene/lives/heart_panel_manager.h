// The lives panel: all five lives back at once, for coins.
#pragma once

#include <vector>

#include "platform/draw/image.h"
#include "platform/draw/label.h"

namespace crumb {

class LevelScneShopManager;

class HeartPanelManager final : public Component {
public:
    Ref<Label> heart_num;
    Ref<LevelScneShopManager> levelScneScript;
    Ref<Node> heartPanel;
    Ref<Label> topHeartLbl;
    Ref<Label> addLives;
    std::vector<Ref<Image>> hearts;

    void BuyButtonCallBack();
    void CloseMyself();

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void showLives();
    void refill();
    void sendToShop();
};

}  // namespace crumb
