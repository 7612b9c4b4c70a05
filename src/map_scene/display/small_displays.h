// Tiny components that the menus hang on their nodes.
#pragma once

#include "platform/motion/animator.h"
#include "platform/scene/camera.h"

namespace crumb {

/// Pins a container to the top of the screen's safe area.
class UIPosition final : public Component {
public:
    enum class UIType { Toolkit, EngineUI };

    UIType CurrentUIType = UIType::Toolkit;
    float UIWidth = kScreenSize.x;
    Vec3 Offset{0};
    Ref<Node> ContainerToolkit;
    Ref<Node> ContainerEngineUI;
    /// Where `ContainerEngineUI` hangs: 0 on the left edge, 0.5 in the middle, 1 on the right edge.
    float anchorX = 0.5F;

    /// The safe area's top, in interface units above the middle of a screen of that many pixels.
    float safeTop(Vec2 screen, float safeHeight) const;

protected:
    void onStart() override;

private:
    float anchoredX() const;
};

class CameraAdapt final : public Component {
public:
    Ref<Camera> uiCamera;

protected:
    void onCreate() override;
};

class ButtonAnimationPlay final : public Component {
public:
    void PlayButtonAnimation() { node().get<Animator>()->play("ButtonAnimation"); }
};

/// Puts the animator beside it into one state for good.
class ChangeLionState final : public Component {
public:
    int Lion_state = 0;
    Ref<Animator> lion_anim;

protected:
    void onStart() override;
};

/// An effect that is gone after two seconds.
class EffectManager final : public Component {
protected:
    void onStart() override { start(CloseEffect()); }

private:
    Routine CloseEffect();
};

/// An effect that is gone after one second.
class DestoryByMyself final : public Component {
protected:
    void onStart() override { start(DestoryMyself()); }

private:
    Routine DestoryMyself();
};

/// Shows the baker alone, or with the chosen pet.
class PlayBgChoice final : public Component {
public:
    Ref<Node> ChildAndPets;
    Ref<Node> Child;

protected:
    void onStart() override;
};

/// Spins a ring of light clockwise.
class RotateGuangQuan final : public Component {
protected:
    void onUpdate() override;
};

}  // namespace crumb
