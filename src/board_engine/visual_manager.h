// The templates that the whole board shares, and two optional plain texts for the score and the moves.
#pragma once

#include <vector>

#include "platform/draw/label.h"
#include "platform/motion/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/pool.h"

namespace crumb {

class VisualManager final : public Component {
public:
    void txtUpdate();

    std::vector<Template> defaultSquareBackPanel;  ///< The checkerboard: for cells with x + y even, and odd.
    Template defaultAltSquareBackPanel;            ///< Takes the place of the odd tile when it is set.
    Template defaultHexBackPanel;
    Template scoreHUD;  ///< Its root carries a `ScorePopUp`.
    Ref<Label> scoreTxtObject;
    Ref<Label> movesTxtObject;
    Ref<Component> comboTxtObject;

private:
    void onStart() override;
    void SyncReferences() const;
    Routine GUIUpdate();
};

}  // namespace crumb
