// The developer's frame counter.
#pragma once

#include "platform/draw/label.h"

namespace crumb {

class Fps final : public Component {
public:
    Color textColor;
    Ref<Label> fps;
    float f_UpdateInterval = 0.5F;  ///< Real seconds.

private:
    void onStart() override;
    void onUpdate() override;

    double f_LastInterval = 0;
    int i_Frames = 0;
};

}  // namespace crumb
