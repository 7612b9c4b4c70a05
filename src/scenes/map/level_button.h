// A level's button on the trail.
#pragma once

#include "sound/audio_player.h"

namespace crumb {

/// The node is named after the level.
Node& addLevelButton(Node& parent, int level, AudioPlayer& audio);

}  // namespace crumb
