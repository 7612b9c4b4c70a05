// What the parts of the board's look agree on.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board_engine/board_types.h"
#include "platform/draw/image.h"
#include "platform/motion/animator.h"
#include "platform/scene/camera.h"

namespace crumb {

/// The side of a cell in the art, in points, and in the world.
inline constexpr float kCellPoints = 64;
inline constexpr float kCellUnits = 4;

// Sorting orders in front of the board, whose own objects are all 0 and sort by depth.
inline constexpr int kMarkerOrder = 5;
inline constexpr int kEffectOrder = 10;
inline constexpr int kScoreOrder = 15;
inline constexpr int kBannerOrder = 20;

/// By colour slot: the ending of its sprites' names, and the tint of its crumbs.
inline constexpr std::array<std::string_view, kColourSlots> kColourNames{"blue",  "yellow", "green",  "red",
                                                                         "brown", "purple", "tomato", "ketchup"};
inline constexpr std::array<Color, kColourSlots> kColourTints{rgb(0x4fb4ff), rgb(0xffd12e), rgb(0x62d24e),
                                                              rgb(0xff4560), rgb(0xcf8142), rgb(0xb96cff),
                                                              rgb(0xff7a38), rgb(0xe02a2a)};

inline std::string inColour(std::string_view prefix, size_t slot) {
    return std::string{prefix}.append(kColourNames[slot]);
}

/// The world units that the board's camera, as it is fitted to this level, shows on one screen point.
inline float unitsPerPoint(const Camera& camera) {
    return camera.size() * 2 / kScreenSize.y;
}

/// A child with a picture that turns and squashes about the child's place rather than its own middle.
inline Node& addPart(Node& parent, std::string name, std::string_view sprite, Vec2 pivot, Vec2 middle = Vec2{0}) {
    Node& part = parent.addChild(std::move(name)).at(pivot);
    part.add<Image>(sprite).offset = middle;
    return part;
}

/// An endless swell of one part, out to `swollen` and back.
inline Clip swelling(std::string name, std::string path, float seconds, Vec2 swollen) {
    return Clip{std::move(name), seconds}.looped().scale(std::move(path), {{0, {1, 1}}, {0.5F, swollen}, {1, {1, 1}}});
}

}  // namespace crumb
