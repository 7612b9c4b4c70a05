// The cards that tell the player of a save that could not be read, and of progress that is not being saved.
#pragma once

#include "platform/scene/node.h"
#include "platform/storage/prefs.h"

namespace crumb {

/// Stays over the first scenes for a while, without getting in the way of a touch.
void showSaveNotice(const Prefs::SetAside& damaged);

/// Shows over every scene while the save cannot be written, and goes once a write succeeds.
void addUnsavedNotice(Node& lasting);

}  // namespace crumb
