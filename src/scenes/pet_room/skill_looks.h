// The pets' skills as the player sees them: a picture, a name, and what they do in plain words.
#pragma once

#include <string>

#include "pets/skills/skill_table.h"
#include "platform/draw/particles.h"

namespace crumb {

Node& addGiftIcon(Node& parent, PetGift gift, Vec2 at, float side);
/// What a charge skill counts: a piece of its colour, or one of all colours.
std::string countedSprite(const SkillRow& skill);

std::string skillTitle(const SkillRow& skill);
/// What the skill's number is: "chance", "pieces" or "coins".
std::string skillUnit(const SkillRow& skill);
std::string skillStory(int pet, const SkillRow& skill);
/// Reads on from the skill's number: 30 "% chance in each level".
std::string skillNumberCaption(const SkillRow& skill);

/// Stars that fly out about `reach` points.
Emitter magicStars(int count, float reach);

}  // namespace crumb
