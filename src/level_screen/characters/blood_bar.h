// Health bars that read "current/total".
#pragma once

#include <optional>
#include <string>

#include "platform/draw/label.h"
#include "platform/widgets/slider.h"

namespace crumb {

/// The boss's bar. It works the slider on its own node.
class BloodBar1 final : public Component {
public:
    /// Shows the two counts as they now stand.
    void setBoolBarStatus();

    std::string current_count = "99";
    std::string total_count = "99";
    std::string bloodText = "99/99";
    Ref<Label> blood_label;

private:
    void onStart() override;
};

/// A bar that needs no nodes or sprites: it draws itself at a screen position.
class BloodBar final : public Component {
public:
    struct Skin {
        Color groove = rgb(0x6b2140);
        Color fill = rgb(0xe5233f);
        TextStyle text{.size = 11, .color = {}, .align = Align::Left};

        bool operator==(const Skin&) const = default;
    };

    Skin theSkin;
    float bloodValue = 1;
    // Its top left corner, in points from the top left of the screen.
    float positionX = 0;
    float positionY = 0;
    std::string current_count = "99";
    std::string total_count = "99";

private:
    /// All that it draws from.
    struct Look {
        Skin skin;
        float value = 0;
        Vec2 corner{0};
        std::string current;
        std::string total;

        bool operator==(const Look&) const = default;
    };

    void onDraw(Painter& painter) const override;
    bool lookChanged() override;

    std::optional<Look> painted_;
};

}  // namespace crumb
