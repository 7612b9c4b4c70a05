// The way to the running level from anywhere, and the making and fitting of the objects on its board.
#pragma once

#include <string_view>

#include "platform/core/ref.h"
#include "platform/scene/node.h"
#include "platform/scene/pool.h"
#include "sound/audio_player.h"

namespace crumb {

class BoardEffects;
class GameManager;
class LevelScreen;
class VisualManager;
class WinningConditions;

struct ZeltUtils {
    static constexpr std::string_view gmPanelName = "GameManagerPanel";
    static constexpr std::string_view panelPoolName = "Panels";
    static constexpr std::string_view piecePoolName = "Pieces";
    static constexpr std::string_view particlePoolName = "Particles";

    // Null outside a level.
    static inline GameManager* gm = nullptr;
    static inline WinningConditions* wc = nullptr;
    static inline VisualManager* vm = nullptr;

    static bool isPooling();
    /// An object from the named pool, or a new one when the level does not pool.
    static Node& spawn(std::string_view pool, const Template& from, Node& parent);
    /// The same under the scene's root, at a world position.
    static Node& spawn(std::string_view pool, const Template& from, Vec3 position);
    /// Gives back what `spawn` made. An object that is gone already is skipped.
    static void release(std::string_view pool, Ref<Node> object);

    /// The size of the object's picture, or of the first one among its children, at the object's present scale.
    static Vec2 findObjectBounds(Node& object);
    /// Scales the object evenly until its longer side is `ratio` cells.
    static void autoScaleRatio(Node& object, float ratio);
    static void autoScale(Node& object) { autoScaleRatio(object, 1); }
    static void autoScalePadded(Node& object);
    /// A hexagon is wider, from corner to corner, than it is high.
    static void autoScaleHexagon(Node& object) { autoScaleRatio(object, 1.156F); }
    /// Whichever of `autoScale` and `autoScaleHexagon` suits the board.
    static void fitToCell(Node& object);
};

// The running level's parts. Where no level runs they fail as a `Ref` to something destroyed does.
inline GameManager& gm() {
    if (!ZeltUtils::gm) throwAbsentRef();
    return *ZeltUtils::gm;
}
inline WinningConditions& wc() {
    if (!ZeltUtils::wc) throwAbsentRef();
    return *ZeltUtils::wc;
}
AudioPlayer& sounds();
BoardEffects& effects();
LevelScreen& screen();

}  // namespace crumb
