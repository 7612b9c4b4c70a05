// The kinds of piece and cell that a level is played with.
#pragma once

namespace crumb {

class GameManager;

/// Gives the controller one object of every kind of piece, cell and wall, in the order that level files count them.
/// Skins are added later.
void addKinds(GameManager& manager);

}  // namespace crumb
