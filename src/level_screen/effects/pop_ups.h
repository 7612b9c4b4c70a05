// Labels and banners that pop up over the level.
#pragma once

#include "board_engine/board_effects.h"
#include "platform/draw/label.h"

namespace crumb {

/// A cell's floating score. The label beside it is only the pattern: every score rises on a copy of its own.
class HUDPopUp final : public ScorePopUp {
public:
    void display(int score) override;

private:
    void onCreate() override;
    static Routine HideScore(Ref<Node> copy);

    Ref<Label> ScoreLabel;
};

inline constexpr float kComboPopScale = 1.5F;

/// The label springs up with the count, settles and vanishes. It must outlive the routine.
Routine popCombo(Label& label, int num, Vec3 restScale, Vec3 popScale);

/// Pops the label beside it up with a combo count. The board shows combos only while the scene has one of these.
class ComboPopUp final : public Component {
public:
    Routine displayCombo(int num) { return popCombo(*combotxt, num, oriScale, newSize); }

private:
    void onStart() override;

    Ref<Label> combotxt;
    Vec3 oriScale{1};
    Vec3 newSize{1};
};

/// Bounces its banner to twice its size.
class NoMoreMoves final : public Component {
private:
    void onStart() override;
};

/// Grows its node from nothing, then lets it rise to world height 1 while its own picture fades.
class ScaleMe final : public Component {
public:
    Ref<Node> particle;  ///< Optional; shown once the node has grown.

private:
    void onStart() override;
    void onCompete();
};

}  // namespace crumb
