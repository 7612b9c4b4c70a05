// The player's hand on the curved map, and the bend of its world.
#pragma once

#include "platform/input/bent_ray.h"
#include "sound/audio_player.h"

namespace crumb {

/// On the camera: starts it at the frontier level, and slides it along the depth axis as the player drags.
class ButtonClickScript final : public Component {
public:
    Ref<Node> map;
    /// The ends of its travel: the least and the greatest z.
    Ref<Node> startTransform, endTransform;
    float distance = 0;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    float downHeight_ = 0;
    float predela = 0;
    bool dragging_ = false;
};

/// Opens what a tap hits in the bent picture: a collider tagged "LevelTag" or "CoinButton".
class BendRaycast final : public Component {
public:
    WorldBend bend;
    Ref<AudioPlayer> ap;

    static void showPanelAds();
    Routine showThis(Ref<Node> p);

protected:
    void onUpdate() override;

private:
    void openLevel(int level) const;

    std::optional<Vec2> pressedAt_;  // unless the press fell on the interface
};

/// Eases the global vector "_Offset", by which the world is bent, to its target.
class curverSetter final : public Component {
public:
    glm::vec4 targetCurveVector{0};

    // Once either is called, they call each other every half minute.
    void BendToRightCurve() { bendThen(&curverSetter::BendToLeftCurve); }
    void BendToLeftCurve() { bendThen(&curverSetter::BendToRightCurve); }

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    void bendThen(void (curverSetter::*next)());

    glm::vec4 curveOffsetValues{0};
};

}  // namespace crumb
