// Turns touches on the booster buttons into purchases, drags and uses.
#pragma once

#include <array>
#include <map>
#include <string>

#include "board_engine/board_types.h"
#include "platform/core/process_state.h"
#include "platform/draw/image.h"
#include "platform/input/bent_ray.h"
#include "platform/motion/routine.h"

namespace crumb {

class Board;
class BoosterPreview;
class PropertyControl;
struct Booster;

/// Shares its node with `PropertyControl` and `BoosterPreview`.
class PropertyBoom final : public Component {
public:
    /// Raised by an effect that has finished; the board lowers it and takes swaps again.
    static inline bool PropertyUse = false;

    WorldBend bend;                       ///< Of the drawing, which the search for a button must follow.
    Ref<Image> middle_sprites;            ///< The marker under the finger, on the interface.
    std::array<std::string, 4> property;  ///< The marker's sprite for tags 2 to 5.
    Ref<Node> dragHint;                   ///< Says over a booster that was tapped, not dragged, how it is used.

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void touch_begin();
    void touch_move();
    void touch_end();

    void buy(const Booster& booster);
    void pickUp(int tag);
    void putDown();
    bool covers(const Board& cell) const;
    void Property_Boom(Cell cell);
    /// A tap alone uses nothing: the booster lifts, and the hint says to drag it.
    void answerTap();
    Routine hideHintLater();

    Ref<PropertyControl> p_control;
    Ref<BoosterPreview> preview_;
    int currnt_tag = 0;
    bool middle_canmove = false;  ///< A booster is being dragged.
    Vec2 markerOnBoard_{0};
    Vec2 pickedAt_{0};  ///< Where the finger went down on the booster, on the screen.
    Ref<Node> pickedButton_;
    std::map<const Node*, Vec3> restingButtons_;
    RoutineHandle hintShown_;
};

inline const ResetHook kResetPropertyUse{[] { PropertyBoom::PropertyUse = false; }};

}  // namespace crumb
