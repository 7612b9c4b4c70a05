// Finding one's way through menus and popups by looking at what can be tapped.
#pragma once

#include <string_view>
#include <vector>

#include "playtest/driver.h"

namespace crumb {

class Button;

/// Whether it closes a popup, declines an offer or turns back a page.
bool closesSomething(const Button* button);

/// The enabled buttons that a touch on their middle would reach.
std::vector<Button*> tappableButtons();

/// Touches the first of these that can be tapped right now, by handler or node name. False when none can.
bool tapAnyOf(Driver& game, std::initializer_list<std::string_view> names);

/// Touches a button that closes a popup, declines an offer or turns back a page. False when none shows.
bool dismissPopup(Driver& game);

/// Does what a level's tutorial is asking for, whether or not it still makes a match. False when none runs.
bool obeyTutorial(Driver& game);

/// From anywhere to the first page of the start menu, giving up a level if need be. Throws when there is no way.
void walkToMenu(Driver& game);

/// From the start menu to the map, with nothing left covering it. A daily reward is taken on the way.
void walkToMap(Driver& game);

/// One step towards an uncovered map: claims, follows a guide or closes. False when there was nothing to do.
bool clearMap(Driver& game);

}  // namespace crumb
