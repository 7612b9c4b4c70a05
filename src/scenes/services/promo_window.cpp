/*
 * Makes the promotion controller and the window it fills, and separately the buttons that open it.
 * The controller hangs on the world's lasting node and the window on the overlay, so a scene's
 * button has to find the controller through its static Instance. That makes the order matter:
 * addPromoWindow must have run before addPromoButton is called.
 */
#include "scenes/services/promo_window.h"

#include "platform/system/settings.h"
#include "scenes/kit/kit.h"
#include "scenes/services/closing.h"
#include "services/promotion/cross_promo_controller.h"

namespace crumb {
namespace {

constexpr Vec2 kPictureBox{346, 346};
constexpr Vec2 kPicturePlace{0, 52};

/// The next game is made ready, so that the button does not show the same one again.
void closeWindow(CrossPromoController& promo) {
    // The window is hidden first and the game changed second, so the player does not see the
    // picture swap while it closes.
    promo.HidePromoWindow();
    promo.UpdatePromoSprite();
}

}  // namespace

void addPromoWindow(Node& overlay) {
    auto& promo = world().lasting().addChild(CrossPromoController::kTypeName).add<CrossPromoController>();
    promo.DescriptorUrl = settings().promoDescriptorUrl;

    const auto window = kit::popup(overlay, "PromoWindow", "Try our game!", {430, 610});
    promo.PromoWindow = window.root;
    closeWith(window, handler("HidePromoWindow", promo, closeWindow));

    // The frame is 20 points larger than the picture's box, 366 against 346, which leaves a rim of
    // 10 on each side.
    Node& frame = kit::picture(window.dialog, "PlayBtn", "ui/panel/inset", kPicturePlace, kPictureBox + 20.F).node();
    // This handler and that of OkBtn below have a name but no action. The buttons themselves are
    // passed to the controller.
    promo.PlayBtn = frame.add<Button>(kPictureBox, Handler{"PlayBtn"});
    promo.PlayBtn->pressedScale = 0.98F;
    promo.PromoImage = frame.addChild("PromoImage").add<Image>();
    promo.pictureBox = kPictureBox;
    promo.gameTitle = kit::label(window.dialog, "gameTitle", "", {0, -162}, kit::plum(28, {360, 48}));
    promo.OkBtn =
        kit::textButton(window.dialog, "Get it!", kit::Glaze::Green, {0, -230}, {220, 68}, {"OkBtn"}).get<Button>();
}

void addPromoButton(Node& parent, Vec2 at) {
    CrossPromoController& promo = *CrossPromoController::Instance;
    Node& button =
        kit::pictureButton(parent, "ui/round/gold", at, Vec2{62},
                           handler("PromoButton", promo, &CrossPromoController::ShowPromoWindow, promo.hours));
    kit::icon(button, "icon", "online/icon/promotion", {0, 3}, 44);
    // The controller is told of the new button last, when its icon is already in place.
    promo.setPromoButton(button);
}

}  // namespace crumb
