// A touchable box that gives when pressed and calls its handler when tapped.
#pragma once

#include <functional>
#include <string>

#include "platform/input/collider.h"

namespace crumb {

/// A handler and the name that scripts tap it by, such as "PlayGame" or "ShowPetInfo 3".
struct Handler {
    std::string name;
    std::function<void()> call;
};

/// `handler("PlayGame", panel, &PanelPlay::PlayGame)`: does nothing once `target` is gone.
template <class T, class Method, class... Args>
Handler handler(std::string name, T& target, Method method, Args... args) {
    return {std::move(name), [ref = Ref<T>{target}, method, args...] {
                if (ref) std::invoke(method, *ref, args...);
            }};
}

class Button final : public Collider {
public:
    explicit Button(Vec2 boxSize, Handler tapped = {}) : Collider(boxSize), onTap(std::move(tapped)) {}

    Handler onTap;
    bool interactable = true;  ///< When false it still swallows the touch.
    float pressedScale = 0.92F;

    /// The shown button of that handler or node name that a touch on its middle would reach.
    static Button* findTappable(std::string_view name);

protected:
    void onPointerDown() override;
    void onPointerUp() override { springBack(); }
    void onPointerTap() override;
    void onDisable() override { springBack(); }

private:
    void springBack() { node().drawScale = 1; }
};

}  // namespace crumb
