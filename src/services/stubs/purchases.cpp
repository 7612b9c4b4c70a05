/*
 * Clears the game's pause flag, hides the loading panel once isClose is set, and runs the panel's
 * chase light as a routine.
 */
#include "services/stubs/purchases.h"

#include "player_data/commondata.h"

namespace crumb {
namespace {

constexpr float kDimAlpha = 0.4F;
constexpr float kStepSeconds = 0.2F;

}  // namespace

void PurchasesManager::gameContinue() {
    Commondata::pause = false;
}

void PurchasesManager::onUpdate() {
    if (isClose && panel_loading) panel_loading->setActive(false);
}

void PurchasesShowControl::BanAnimation() {
    // Two chases at once would overwrite each other's alphas, so the old one ends first.
    chasing_.stop();
    chasing_ = start(chase());
}

Routine PurchasesShowControl::chase() {
    // An empty list must end the routine: with no picture to wait on, the loop would spin without
    // yielding.
    while (!image_list.empty()) {
        for (const Ref<Image>& image : image_list) image->color.a = kDimAlpha;
        for (const Ref<Image>& image : image_list) {
            image->color.a = 1;
            co_await seconds(kStepSeconds);
        }
    }
}

}  // namespace crumb
