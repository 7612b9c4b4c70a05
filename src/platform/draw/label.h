// Text on a node.
#pragma once

#include <string>

#include "platform/draw/draw_list.h"
#include "platform/scene/node.h"

namespace crumb {

/// The style's points are the node's units.
class Label final : public Component {
public:
    explicit Label(std::string words = {}, TextStyle look = {}) : text(std::move(words)), style(look) {}

    std::string text;
    TextStyle style;

    void setNumber(long long number) { text = std::to_string(number); }
    /// What it shows, read as a whole number; 0 when it is none.
    long long number() const;

protected:
    void onDraw(Painter& painter) const override;
    bool lookChanged() override;

private:
    std::string seenText_;
    TextStyle seenStyle_;
};

}  // namespace crumb
