// The game as a whole: its scenes, and the services that outlive them.
#pragma once

#include <string>
#include <string_view>

#include "platform/app/app.h"

namespace crumb {

/// Lists the scenes and starts the services. No scene is loaded yet.
void setUpGame(const App& app);

/// Refuses a build whose art index or default data is missing or damaged, with a std::runtime_error that names the
/// file. For App, which runs it before the save is read.
void checkShippedFiles();

/// The scene that settings.json asks to begin with. Throws std::runtime_error, naming the setting, when there is none
/// of that name.
std::string firstScene();

/// Changes to a scene at once, from outside a frame. Throws std::runtime_error when there is none of that name.
void openScene(std::string_view name);

}  // namespace crumb
