/*
 * Starts the services once and lays their windows over the scenes. The overlay node hangs on the
 * world's lasting node and doubles as the sign that this has been done.
 */
#include "scenes/services/services.h"

#include "platform/ads/local_ads.h"
#include "platform/scene/camera.h"
#include "platform/system/settings.h"
#include "player_data/game_data_manager.h"
#include "scenes/services/ad_stand_in.h"
#include "scenes/services/promo_window.h"
#include "scenes/services/share_note.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/notifications/notification_controller.h"
#include "services/social/facebook_profile.h"

namespace crumb {
namespace {

constexpr const char* kOverlayName = "Overlay";
/// Above everything that a scene shows.
constexpr int kOverlayOrder = 10000;

void buildOverlay(Node& overlay) {
    overlay.layer = Layer::Interface;
    overlay.tag = GameData::kScreenUiTag;
    overlay.scaled(kUnitsPerPoint).ordered(kOverlayOrder);
    addPromoWindow(overlay);
    addShareNote(overlay);
    if (usesLocalAds()) addAdStandIn(overlay);
}

}  // namespace

void startServices() {
    // A second call finds the overlay and does nothing.
    if (world().lasting().find(kOverlayName)) return;
    // Set before the services are first touched here, so that they can already read it.
    GameData::IsTest = settings().testMode;
    playerData();
    notifications();
    ads();
    socialProfile();
    // The overlay comes last, since its windows lean on what was started above.
    world().lasting().addChild(kOverlayName, buildOverlay);
}

}  // namespace crumb
