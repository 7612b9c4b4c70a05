// What must be true of every board at rest. Tests and the bot look after each move.
#pragma once

#include <optional>
#include <string>

namespace crumb {

class GameManager;

/// The first thing that is wrong: a piece that is not shown on its cell, an object without a cell, a line that
/// stands, or a gap that could be filled.
std::optional<std::string> findBoardFault(GameManager& gm);

}  // namespace crumb
