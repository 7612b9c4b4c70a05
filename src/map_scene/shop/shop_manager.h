// The shop: two tabs of boosters for coins, and over them the coin packs for a player who cannot pay.
#pragma once

#include <functional>
#include <vector>

#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "platform/scene/pool.h"
#include "sound/audio_player.h"

namespace crumb {

struct Offer;

/// Marks the shop's coin counter, which the manager writes.
class LevelScneShopBootmCoinNUm final : public Component {};

class LevelScneShopManager final : public Component {
public:
    static constexpr int tag_package = 1;
    static constexpr int tag_booster = 2;
    static constexpr int tag_coins = 3;
    static constexpr const char* normalBtnName = "shop/tab/BlueBtn";
    static constexpr const char* selectBtnName = "shop/tab/Pink";
    /// Where the arrow stands under each tab.
    static constexpr Vec2 kUnderPackages{-75, 204};
    static constexpr Vec2 kUnderBoosters{68, 204};

    Ref<AudioPlayer> audioPlayer;
    Ref<Node> panel_package, panel_booster;
    Ref<Node> panel_coins1;  ///< The overlay of coin packs.
    Ref<Node> heartPanel;    ///< On the map only.
    Ref<Image> button_package, button_booster;
    Ref<Node> jian_tou;  ///< The arrow under the tabs.
    Template effect_button;
    Ref<Label> coinNum;
    std::vector<Ref<Node>> onScreenParticles;

    void ShopShow();
    /// Opens the shop on its coin packs. `onReturn` is called if the player leaves by the close button.
    void showCoinPacks(std::function<void()> onReturn = {});
    void ShopHide();

    void ButtonPackge() { ChangePanelAndButton(tag_package); }
    void ButtonBooster() { ChangePanelAndButton(tag_booster); }
    void ButtonCoins() { ChangePanelAndButton(tag_coins); }
    /// Hides the coin packs, and gives back the tab that they were opened from.
    void closeMoCoinsPanel();
    void ChangePanelAndButton(int tag);

    void buy(const Offer& offer);
    /// Coin packs are not sold: their buttons only sound.
    void touchCoinPack() { audioPlayer->button_click.play(); }

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    void selectTab(bool boosters);
    void showCoins();
    void createEffect(Vec3 position);
    Routine CheckForDeletedParticles();

    Vec3 past_btn_position{-79, 204, 0};
    bool boostersUnderCoins_ = false;
    std::function<void()> onReturn_;
};

}  // namespace crumb
