// The iced biscuit that every popup is served on.
//
//     const auto panel = kit::popup(root, "PanelHeart", "Lives", {400, 380});
//     panel.closeButton(handler("Close", lives, &Lives::close));
//     kit::label(panel.dialog, "hint", "Next life in", {0, 40}, kit::plum(22));
#pragma once

#include <string>

#include "platform/draw/label.h"
#include "platform/widgets/button.h"

namespace crumb::kit {

/// A popup that opens over another needs a higher order.
inline constexpr int kPopupOrder = 100;

struct Popup {
    Node& root;    ///< Built hidden. Its children are the shield and the dialog, in this order.
    Node& dialog;  ///< Centred on the frame. Content keeps 72 points from the top and 32 from the other sides.
    Label& title;
    Vec2 size;

    /// The round button on the top right corner.
    Node& closeButton(Handler onTap) const;
};

/// Frames look best 340 to 440 points wide, and are at least 160 high.
Popup popup(Node& parent, std::string name, std::string title, Vec2 size, int order = kPopupOrder);

/// Dims the screen and swallows its touches. `parent` stands on the middle of the screen.
Node& shield(Node& parent, std::string name = "shield");

/// Makes its node fade in whenever it is shown, paused or not: a shield that dims the game's end, say. One
/// shown in the frame that another was hidden in, or the next, goes on from that one's shade: an offer that gives
/// way to a verdict keeps the screen dimmed throughout.
class FadeIn final : public Component {
protected:
    void onEnable() override;
    void onDisable() override;
};

/// On a popup that opens over another: while it shows, the one beneath it is hidden, its shade too, so that no edge
/// of it peeks out and the screen is dimmed once. One that is not open when this shows is left alone.
class Covers final : public Component {
public:
    explicit Covers(Node& below) : below_(below) {}

protected:
    void onEnable() override { showBelow(false); }
    void onDisable() override { showBelow(true); }

private:
    void showBelow(bool shown);

    Ref<Node> below_;
    bool hidden_ = false;
};

/// Makes its node spring up to its size whenever it is shown, paused or not.
class PopIn final : public Component {
public:
    explicit PopIn(float startScale = 0.8F) : startScale_(startScale) {}

protected:
    void onCreate() override { restScale_ = node().localScale; }
    void onEnable() override;

private:
    float startScale_;
    Vec3 restScale_{1};
};

}  // namespace crumb::kit
