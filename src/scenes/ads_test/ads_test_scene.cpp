/*
 * Builds a test bench: a message label that the promotion controller writes to, above a column of
 * buttons wired to the test component and to the page of shipped games. The component and the page
 * are created before the buttons, whose handlers refer to them.
 */
#include "scenes/ads_test/ads_test_scene.h"

#include "platform/scene/camera.h"
#include "scenes/kit/kit.h"
#include "scenes/services/more_apps_page.h"
#include "services/promotion/ads_test.h"
#include "services/promotion/cross_promo_controller.h"

namespace crumb {

void buildAdsTestScene(Node& scene) {
    Node& ui = addInterface(scene);
    kit::picture(ui, "background", "background/bakery");
    kit::picture(ui, "frame", "ui/panel/frame", {0, 0}, {400, 660});
    kit::ribbon(ui, "title", "Promotion test", {0, 324}, 330);

    // Dereferenced at once, so the controller has to exist before this scene is built.
    CrossPromoController& promo = *CrossPromoController::Instance;
    kit::picture(ui, "inset", "ui/panel/inset", {0, 220}, {336, 80});
    promo.debugText =
        kit::label(ui, "debugText", "No news from the promotion yet.", {0, 220}, kit::plum(16, {312, 68}));

    auto& test = scene.addChild("AdsTest").add<AdsTest>();
    MoreApp& shippedApps = addShippedAppsPage(ui);
    Node& rows = ui.addChild("buttons").at(0, 134);
    const auto addButton = [&rows](std::string text, kit::Glaze glaze, Handler onTap) -> Node& {
        // The rows already present set the height: the first button sits at 0, the second at -76,
        // the sixth at -380. At 62 high, they leave gaps of 14.
        const float y = -76 * static_cast<float>(rows.children().size());
        return kit::textButton(rows, std::move(text), glaze, {0, y}, {280, 62}, std::move(onTap));
    };
    addButton("Start menu", kit::Glaze::Blue, handler("TestScene", test, &AdsTest::TestScene));
    addButton("Map", kit::Glaze::Blue, handler("AdsScene", test, &AdsTest::AdsScene));
    addButton("Loading screen", kit::Glaze::Blue, handler("Back", test, &AdsTest::Back));
    addButton("Shipped games", kit::Glaze::Blue, handler("showMoreAppPanel", shippedApps, &MoreApp::showMoreAppPanel));
    addButton("Erase the save", kit::Glaze::Pink, handler("Clear", test, &AdsTest::Clear));
    // Starts hidden, and the component keeps hold of it.
    test.crossBtn = addButton("Show promotion", kit::Glaze::Green,
                              handler("ShowPromoWindow", test, &AdsTest::ShowPromoWindow, promo.hours))
                        .hidden();
}

}  // namespace crumb
