// The measures of the curved world, in world units. A place is given by how far along the road it lies from level 1;
// the road runs towards -z.
#pragma once

#include "platform/scene/camera.h"

namespace crumb::road {

/// World units to a point of the art.
inline constexpr float kArtScale = 0.05F;

inline constexpr float kCameraHeight = 76;
/// With this lens and bend the ground shows from depth 185 to its crest at 411, 600 points up the screen.
inline constexpr Lens kLens{.focalLength = 4810,
                            .vanishingPoint = {240, 2379},
                            .nearClip = 1.2F,
                            .seenFrom = 152,
                            .hazeFrom = 460,
                            .seenUntil = 514,
                            .bendDistance = 50};
inline constexpr Vec3 kBend{0, -1.125F, 0};
/// The depth at which the map opens with the frontier level.
inline constexpr float kFrontierDepth = 225;

inline constexpr float kViewLength = kLens.seenUntil - kLens.seenFrom;
/// A chunk is asked for this far before it is seen.
inline constexpr float kLoadingMargin = 20;

float placeOfLevel(int level);
/// The last level at or before a place; 1 before the first.
int levelAt(float along);
/// Chunk n reaches from `chunkStart(n)` to `chunkStart(n + 1)`.
float chunkStart(int chunk);

float middleAt(float along);
/// On the ground, so far to the right of the road's middle.
Vec3 pointAt(float along, float aside = 0);

}  // namespace crumb::road
