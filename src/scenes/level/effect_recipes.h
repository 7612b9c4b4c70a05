// The strokes that the board's effects are painted with. Lengths are world units: a cell is 4.
#pragma once

#include <string>
#include <vector>

#include "level_screen/effects/flash.h"
#include "platform/draw/particles.h"
#include "platform/scene/pool.h"

namespace crumb::fx {

inline constexpr Color kWhite{};
inline constexpr Color kGold = rgb(0xffc933);
inline constexpr Color kPink = rgb(0xff6fa5);
inline constexpr Color kIce = rgb(0xb5e9ff);

/// The sprite of that name among the effects.
std::string art(const std::string& name);
std::vector<Color> rainbow();

FlashLook glow(Color color, float size, float seconds = 0.3F);
FlashLook ring(Color color, float size, float seconds = 0.35F);
/// A ring that closes in on the middle.
FlashLook gather(Color color, float size, float seconds);
FlashLook delayed(float seconds, FlashLook look);

/// Bits that are tossed up and fall.
Emitter debris(const std::string& bit, std::vector<Color> colors, int count, float size);
/// Bits that shoot out all round, slow down at about `reach`, and shrink away.
Emitter burst(const std::string& bit, std::vector<Color> colors, int count, float size, float reach);
Emitter smoke(int count, float size, float reach);

/// Puts the strokes on a node, the flashes beneath the particles, and has the node end itself when they have played.
void paint(Node& node, const std::vector<FlashLook>& flashes, const std::vector<Emitter>& emitters);
/// A template that is only that.
Template effect(std::string name, std::vector<FlashLook> flashes, std::vector<Emitter> emitters);

}  // namespace crumb::fx
