// The eleven animals, as portraits and as moving figures. A figure has its feet on its node and is 190 points tall.
#pragma once

#include <string>

#include "platform/scene/node.h"
#include "sound/audio_player.h"

namespace crumb {

/// Nearly square.
std::string petPortrait(int pet);
Node& addPetPortrait(Node& parent, int pet, Vec2 at, float height);
/// "the puppy"
std::string petSpecies(int pet);

/// Makes a node the pet, with the animation driver that suits it. Without `voice` the pet is silent.
void dressAsPet(Node& figure, int pet, Ref<AudioPlayer> voice);
/// A new figure on its shadow, which greets the player whenever it is shown.
Node& addGreetingPet(Node& parent, int pet, Vec2 feet, Ref<AudioPlayer> voice);

}  // namespace crumb
