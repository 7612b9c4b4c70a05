/*
 * Gets from one screen to another by pressing buttons that a touch would really reach. Both walks
 * run on walk, which alternates one step with a short wait until the goal shows or
 * Driver::kPatience is used up. tappableButtons finds what can be pressed, closesSomething judges
 * a button by its handler's name, and dismissPopup puts the two together.
 */
#include "playtest/journeys/wayfinding.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/widgets/button.h"
#include "player_data/game_data_manager.h"
#include "player_data/guide_type_data.h"
#include "playtest/level_play.h"

namespace crumb {
namespace {

/// Time for a popup to come or go.
constexpr float kGlanceSeconds = 0.4F;

/// Takes steps until `arrived`, and names the screen that it could not get away from.
void walk(Driver& game, std::string_view goal, const std::function<bool()>& arrived,
          const std::function<void()>& step) {
    game.start();
    // The goal is tested before the patience, so arriving with the last step still counts. Only
    // the waits are added up, not the time that a step itself takes.
    for (float walked = 0; !arrived(); walked += kGlanceSeconds) {
        if (walked > Driver::kPatience) {
            std::vector<std::string> names;
            for (const Button* button : tappableButtons()) names.push_back(button->onTap.name);
            throw std::runtime_error(fmt::format("there is no way to {} from the scene \"{}\" with the buttons [{}]",
                                                 goal, world().sceneName(), fmt::join(names, ", ")));
        }
        step();
        game.wait(kGlanceSeconds);
    }
}

}  // namespace

bool closesSomething(const Button* button) {
    // Case and spelling matter, since these are searched for inside handler names. HideMoreApp
    // matches through Hide; correcting an odd spelling here would stop it from matching.
    static constexpr std::array<std::string_view, 10> kWords{"Close", "CLose", "Colse", "close",  "Hide",
                                                             "hide",  "Back_", "Canel", "Cancel", "ExitNo"};
    return std::ranges::any_of(kWords,
                               [button](auto word) { return button->onTap.name.find(word) != std::string::npos; });
}

std::vector<Button*> tappableButtons() {
    std::vector<Button*> buttons;
    world().root().forEach([&buttons](const Node& node) {
        auto* button = node.active() ? dynamic_cast<Button*>(node.collider()) : nullptr;
        if (!button || !button->interactable) return;
        const Vec2 middle = button->screenCentre();
        // A collider on top would take the touch, so the button counts only if it is itself what
        // gets hit at its middle.
        if (kWholeScreen.contains(middle) && Input::colliderAt(middle) == button) buttons.push_back(button);
    });
    return buttons;
}

bool tapAnyOf(Driver& game, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const Button* button = Button::findTappable(name)) {
            game.touch(button->screenCentre());
            return true;
        }
    }
    return false;
}

bool dismissPopup(Driver& game) {
    const auto buttons = tappableButtons();
    const auto found = std::ranges::find_if(buttons, closesSomething);
    if (found != buttons.end()) game.touch((*found)->screenCentre());
    return found != buttons.end();
}

bool obeyTutorial(Driver& game) {
    if (!isLevelOpen() || !Guidedata::guide_state) return false;
    if (tapAnyOf(game, {"ShowNextGuide"})) return true;
    // A step without a swap, or no step at all, still ends in true: the guide is running, and the
    // caller has to look again later.
    const GuideStep* step = GuideTypeData::step(Guidedata::current_level, Guidedata::current_guide_level);
    if (step && step->swap) dragPiece(game, {step->swap->a.x, step->swap->a.y}, {step->swap->b.x, step->swap->b.y});
    return true;
}

void walkToMenu(Driver& game) {
    const auto arrived = [] { return world().sceneName() == "LoadScene" && Button::findTappable("PlayButton"); };
    walk(game, "the start menu", arrived, [&game] {
        // One act a step: a named way out first, then a closing button, and the back key when
        // neither was found.
        const bool tapped =
            tapAnyOf(game, {"ExitGame", "ExitButton", "backLoadingScene", "startButtonClick", "TestScene"}) ||
            dismissPopup(game);
        if (!tapped) game.back();
    });
}

void walkToMap(Driver& game) {
    walk(
        game, "the map", [] { return world().sceneName() == "map"; },
        [&game] {
            tapAnyOf(game, {"RoomPlayButton", "PlayButton"}) || dismissPopup(game);
        });
    // The scene can already be the map while a panel still covers it, so a second walk clears the
    // view.
    walk(
        game, "an open map", [] { return !GameData::isPanelOpen && Button::findTappable("backLoadingScene"); },
        [&game] { clearMap(game); });
}

bool clearMap(Driver& game) {
    if (tapAnyOf(game, {"Reward"}) || dismissPopup(game)) return true;
    return Guidedata::guide_state && tapAnyOf(game, {"luckyPanelShow", "SnowPanelShow", "CookiePanelShow"});
}

}  // namespace crumb
