// The game as a whole: its scenes, and the services that outlive them.
#pragma once

#include <string_view>

#include "platform/app/app.h"

namespace crumb {

/// Lists the scenes and starts the services. No scene is loaded yet.
void setUpGame(const App& app);

/// Changes to a scene at once, from outside a frame. Throws std::runtime_error when there is none of that name.
void openScene(std::string_view name);

}  // namespace crumb
