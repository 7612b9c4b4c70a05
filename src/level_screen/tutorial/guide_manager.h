// The step-by-step tutorial of a level. It never moves a piece: it publishes its step in `Guidedata`, where the board
// and the boosters read what they may accept.
#pragma once

#include "level_screen/tutorial/lesson_draws.h"
#include "platform/draw/label.h"
#include "player_data/guide_type_data.h"

namespace crumb {

class GuideManager final : public Component {
public:
    struct TextBox {
        Ref<Node> box;
        Ref<Label> label;
        Vec2 nextButtonAt{0};
    };

    /// The dim layers lie between the board's order and this one.
    static constexpr int kLiftedOrder = 2;

    Ref<Node> obj_bg, obj_topbg;
    Ref<Node> obj_thumb;  ///< On the board's layer.
    Ref<Node> obj_nextbutton;
    TextBox obj_showlabelSprite;
    TextBox obj_showlabelSprite_10_3;
    TextBox obj_showlabelSprite_15_1;
    Ref<LessonDraws> draws;

    static void ShowNextGuide();

protected:
    void onStart() override;
    void onUpdate() override;
    /// A tutorial that is left half way must not look to the map like one of its own guides.
    void onDestroy() override { initData(); }

private:
    static void initData();
    Routine GuideUpdate();
    Routine guideWaitTime();
    void finish();
    /// Ends the tutorial without saving it as done.
    void abandon();
    void ChangeGuideState(GuideType kind);
    void ChangeToGameLayer();
    const TextBox& textBox() const;
    void pointAt(const GuideSwap& swap) const;
    void offerNextButton() const;
    void HideAllSprite();

    GuideType type = GuideType::Guide_null;
    const GuideStep* shown_ = nullptr;
    RoutineHandle loop_;
};

}  // namespace crumb
