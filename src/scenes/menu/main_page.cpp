/*
 * Builds the first page of the menu: the title art with a logo that can be poked, the play button,
 * a row of round buttons, and the ways to leave or sign in. Taps mostly go to `MainButton`, which
 * is also given the page and the icons of its two sound switches. The page hangs under
 * `mainPanel`, which lies over the play page.
 */
#include "map_scene/display/small_displays.h"
#include "scenes/kit/kit.h"
#include "scenes/loading/title_art.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/services/more_apps_page.h"
#include "scenes/services/promo_window.h"
#include "services/stubs/phone_accounts.h"

namespace crumb {
namespace {

using kit::Glaze;

constexpr float kRowY = -300;
// The row's buttons stand 72 apart, from -144 to 144, so this diameter leaves 10 between them.
constexpr float kDiameter = 62;

// Hands back the picture inside the button, which the menu keeps, and not the button. Both
// switches are built with the name "music", so only the handler and the field they are stored in
// tell them apart.
Image& addSwitch(Node& page, float x, Handler onTap) {
    return *kit::iconButton(page, "music", Glaze::Blue, {x, kRowY}, kDiameter, std::move(onTap))
                .child("icon")
                .get<Image>();
}

void addPlayButton(const MenuScene& scene) {
    Node& holder = scene.mainPanel.addChild("play").at(0, -196);
    kit::textButton(holder, "Play", Glaze::Green, {0, 0}, {210, 84}, scene.on("PlayButton", &MainButton::PlayButton));
    // The animator sits on a holder, which leaves the button's own scale free for its press. Key
    // times are shares of the clip: the swell peaks at 0.36 seconds, is over at 0.72, and the rest
    // of the 1.8 is a pause.
    holder.add<Animator>()
        .add(Clip{"beckon", 1.8F}.looped().scale("", {{0, {1, 1}}, {0.2F, {1.06F, 1.06F}}, {0.4F, {1, 1}}}))
        .play("beckon");
}

/// The logo wobbles like a jelly when it is poked.
void makeLogoTicklish(Node& logo) {
    logo.add<Animator>().add(
        Clip{"ButtonAnimation", 0.6F}.scale("", {{0, {1, 1}}, {0.15F, {1.08F, 0.9F}}, {1, {1, 1}, Ease::OutElastic}}));
    auto& wobble = logo.add<ButtonAnimationPlay>();
    // A press scale of 1 keeps the button from scaling the logo, since the wobble is already doing
    // so.
    logo.add<Button>(Vec2{360, 200}, handler("PlayButtonAnimation", wobble, &ButtonAnimationPlay::PlayButtonAnimation))
        .pressedScale = 1;
}

/// The phones' own sign-in buttons, which hide themselves when the page starts: there is nothing to sign in to.
template <class SignIn>
void addSignIn(Node& page, std::string name) {
    Node& button = kit::textButton(page, "Sign in", Glaze::Grey, {-150, 368}, {150, 48}, {});
    // The caption is the same for both kinds, so the node gets its own name afterwards.
    button.name = std::move(name);
    button.add<SignIn>();
}

}  // namespace

void addMainPage(const MenuScene& scene) {
    Node& page = scene.mainPanel;
    scene.menu.MainPanel = page;
    page.add<Shield>();
    addTitleArt(page);
    // The logo is a child that `addTitleArt` makes, so this has to follow it.
    makeLogoTicklish(page.child("logo"));
    addPlayButton(scene);

    scene.menu.musicbutton = addSwitch(page, -72, scene.on("MusicButton", &MainButton::MusicButton));
    scene.menu.soundbutton = addSwitch(page, 0, scene.on("SoundButton", &MainButton::SoundButton));
    kit::iconButton(page, "gear", Glaze::Gold, {72, kRowY}, kDiameter, scene.on("MoreButton", &MainButton::MoreButton));
    addPromoButton(page, {-144, kRowY});
    addMoreAppsPage(scene.ui, page, {144, kRowY});
    kit::iconButton(page, "close", Glaze::Pink, {208, 368}, 48, scene.on("Exit_game", &MainButton::Exit_game));
    addSignIn<GoogleLogin>(page, "GoogleLogin");
    addSignIn<IOSManager>(page, "IOSManager");
}

}  // namespace crumb
