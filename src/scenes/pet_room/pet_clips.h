// How the jointed pets move: one rest, one somersault for a skill, and a flourish for each animal.
#pragma once

#include "platform/motion/animator.h"

namespace crumb::pet_clips {

Clip rest();
/// A clip whose motion, written from 0 to 1, is over by the time the driver calls the pet back to rest.
Clip act(std::string name, void (*motion)(Clip&));

void somersault(Clip& clip);

void wag(Clip& clip);
void wiggle(Clip& clip);
void stretch(Clip& clip);
void waddle(Clip& clip);
void leap(Clip& clip);
void rock(Clip& clip);
void ponder(Clip& clip);
void pounce(Clip& clip);
void prance(Clip& clip);
void hover(Clip& clip);

}  // namespace crumb::pet_clips
