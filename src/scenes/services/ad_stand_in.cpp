/*
 * Draws whatever the ad stage is doing. The banner, the card window and the video window are built
 * once under one root, and a view on that root moves the stage's clock on and then shows or hides
 * the three to match. Touches do not change the nodes themselves: the close button, the skip
 * button and the back key all tell the stage to dismiss, and the view follows at its next update.
 */
#include "scenes/services/ad_stand_in.h"

#include <cmath>

#include "platform/ads/ad_stage.h"
#include "platform/core/game_time.h"
#include "platform/input/back_catcher.h"
#include "scenes/kit/kit.h"
#include "scenes/services/picnic_poster.h"

namespace crumb {
namespace {

constexpr float kBannerHeight = 44;
constexpr Vec2 kWindowSize{420, 480};
constexpr Vec2 kPosterPlace{0, 50};
constexpr float kParadeWidth = 260;

/// Shows what is on the stage, and runs its video.
class AdStageView final : public Component {
public:
    Ref<Node> banner;
    Ref<Node> card;
    Ref<Node> video;
    Ref<Node> runner;
    Ref<Image> progress;
    Ref<Label> countdown;

protected:
    // The stage advances before its state is read, so the nodes show this frame's state and not
    // the last one's. Real time is used, so a video runs on while game time stands still. The
    // banner is asked for apart from the act, and so can be up together with a card or a video.
    void onUpdate() override {
        AdStage& stage = adStage();
        stage.advance(gameTime().realDelta);
        banner->setActive(static_cast<bool>(stage.banner));
        card->setActive(stage.act() == AdStage::Act::Card);
        video->setActive(stage.act() == AdStage::Act::Video);
    }

    void onPose() override {
        if (!video->activeSelf()) return;
        const float left = adStage().secondsLeft();
        // The fill is the share already played, and the runner follows it. With half the time left
        // the fill is 0.5 and the runner stands at x = 0; over the whole video it goes from -130
        // to 130.
        progress->fill = 1 - left / AdStage::kVideoSeconds;
        // Rounded up, so that 2.3 seconds left reads 3, and 0 appears only when the time is out.
        countdown->setNumber(std::lround(std::ceil(left)));
        // The absolute sine makes hops instead of waves: the height stays between -18 and 8, and
        // one hop lasts about half a second.
        runner->at((progress->fill - 0.5F) * kParadeWidth, -18 + 26 * std::abs(std::sin(left * 6)));
    }
};

Handler dismissing(std::string name) {
    return {std::move(name), [] { adStage().dismiss(); }};
}

Node& addBanner(Node& parent) {
    const Vec2 size{kScreenSize.x, kBannerHeight};
    // Sets the strip flush with the lower edge of a screen whose middle is 0. At a height of 800
    // the centre would be at -378, and the strip would reach from -400 to -356.
    Node& banner = parent.addChild("AdBanner").at(0, (kBannerHeight - kScreenSize.y) / 2).hidden();
    banner.add<ColorBox>(size, kit::kPlum);
    banner.add<Collider>(size);
    // Three points shorter and moved down by half of that, so the plum box behind shows as a thin
    // line along the top alone.
    banner.addChild("paper").at(0, -1.5F).add<ColorBox>(size - Vec2{0, 3}, kit::kCream);
    kit::icon(banner, "left", "board/treats/purple", {-205, -1}, 36);
    kit::icon(banner, "right", "board/treats/blue", {205, -1}, 36);
    kit::label(banner, "text", "Advertisement: fresh cakes daily!", {0, -1}, kit::plum(20));
    return banner;
}

kit::Popup addWindow(Node& parent, std::string name) {
    const kit::Popup window = kit::popup(parent, std::move(name), "Advertisement", kWindowSize, 200);
    window.root.add<BackCatcher>([] { adStage().dismiss(); });
    return window;
}

Node& addCard(Node& parent) {
    const kit::Popup card = addWindow(parent, "AdCard");
    addPicnicPoster(card.dialog, kPosterPlace);
    kit::label(card.dialog, "text", "Baked this morning,\ngone by noon!", {0, -140}, kit::plum(30));
    card.closeButton(dismissing("CloseAd"));
    return card.root;
}

// Besides building the window, this fills in the parts that the view moves at every pose: runner,
// bar and countdown.
void addVideo(Node& parent, AdStageView& view) {
    const kit::Popup video = addWindow(parent, "AdVideo");
    view.video = video.root;
    kit::picture(video.dialog, "poster", "online/poster", kPosterPlace);
    view.runner = kit::icon(video.dialog, "runner", "board/cells/bread_guy", {0, 0}, 72).node();
    view.progress = kit::bar(video.dialog, "progress", "green", {-18, -108}, {304, 24});
    view.countdown = kit::label(video.dialog, "countdown", "", {158, -108}, kit::plum(26));
    kit::textButton(video.dialog, "Skip", kit::Glaze::Pink, {0, -172}, {170, 60}, dismissing("SkipAd"));
}

}  // namespace

void addAdStandIn(Node& overlay) {
    Node& root = overlay.addChild("AdStandIn");
    // The view comes first, and its references are filled in the lines below. They must be
    // complete before its first update, which uses them without asking.
    auto& view = root.add<AdStageView>();
    view.banner = addBanner(root);
    view.card = addCard(root);
    addVideo(root, view);
}

}  // namespace crumb
