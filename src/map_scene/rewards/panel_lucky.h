// The lucky spin's popup, and the wheel on it.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "map_scene/rewards/down_panel_manager.h"
#include "map_scene/shop/shop_manager.h"

namespace crumb {

class PanelLucky final : public Component {
public:
    Ref<LevelScneShopManager> PanelShop;
    std::array<const char*, 2> BgMusics{music::kMap, music::kSpin};
    Ref<DownPanelManager> downManage;
    Ref<Label> coinLbl;
    Ref<AudioPlayer> ap;

    void luckyPanelShow();
    void CLoseLayer();
    void LuckySpinBtn();
    /// The prizes on the wheel only sound.
    void GiftCard();
    void setCoinLabel();

protected:
    /// However the popup goes, the back key among the ways, the map's own tune comes back.
    void onDisable() override;

private:
    void changeMusic(const char* tune);
};

class LuckySpin final : public Component {
public:
    Ref<Node> ArrowIcon;
    Ref<Node> LuckySprite;                ///< Shows the prize, in its children "Sprite" and "Label".
    std::vector<std::string_view> Lucky;  ///< The prizes' pictures.
    Ref<Node> particleLucky;
    Ref<Node> shieldLayer;
    Ref<Node> spinLabel;  ///< Shown while the next spin is free.
    Ref<Node> spinCoin;   ///< Else this is, with the price in its child "num".
    Ref<PanelLucky> panelLucky;
    Ref<AudioPlayer> ap;
    /// Shows the coins of a prize, which are paid already, on their way to the counter.
    std::function<void(int coins)> coinsWon;

protected:
    void onStart() override;
    void onUpdate() override;
    /// The back key may cut the showing of a prize short, and its shield must not stay.
    void onDisable() override { showPrize(false); }

private:
    void showPrice();
    void ResultLastTurtable(int num);
    void showPrize(bool shown);
    Routine HidePanel();
};

}  // namespace crumb
