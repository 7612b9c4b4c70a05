// The note that tells the player that a shared text is on the clipboard.
#pragma once

#include "platform/scene/node.h"

namespace crumb {

void addShareNote(Node& overlay);

}  // namespace crumb
