/*
 * Shows health in two ways: `BloodBar1` sets a label and a slider, while `BloodBar` paints itself
 * and compares its look with the last one to tell when it has changed.
 */
#include "level_screen/characters/blood_bar.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/draw/painter.h"

namespace crumb {

void BloodBar1::onStart() {
    // The bar is hidden through the level's intro, so a boss that was hit meanwhile must not start it full.
    setBoolBarStatus();
}

void BloodBar1::setBoolBarStatus() {
    bloodText = current_count + "/" + total_count;
    blood_label->text = bloodText;
    const float total = std::strtof(total_count.c_str(), nullptr);
    Slider& silder = *node().get<Slider>();
    // A total of 0, or one that is no number, gives an empty bar and no division by zero.
    silder.setValue(total > 0 ? std::strtof(current_count.c_str(), nullptr) / total : 0);
}

bool BloodBar::lookChanged() {
    Look now{theSkin, bloodValue, {positionX, positionY}, current_count, total_count};
    if (now == painted_) return false;
    painted_ = std::move(now);
    return true;
}

void BloodBar::onDraw(Painter& painter) const {
    constexpr Vec2 kSize{80, 13};
    // The painter's y runs upwards, so this is the lower left corner: a `positionY` of 0 puts it
    // 13 points below the top.
    const Vec2 corner{positionX, kScreenSize.y - positionY - kSize.y};
    painter.shape(RectDraw{{corner, corner + kSize}, theSkin.groove});
    painter.shape(RectDraw{{corner, corner + kSize * Vec2{std::clamp(bloodValue, 0.F, 1.F), 1}}, theSkin.fill});

    const auto write = [&](const std::string& text, float x) {
        painter.shape(TextDraw{text, theSkin.text, corner + Vec2{x, kSize.y / 2}});
    };
    write(current_count, 15);
    write("/", 25);
    write(total_count, 35);
}

}  // namespace crumb
