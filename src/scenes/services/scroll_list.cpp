/*
 * Builds a tray, a scroll view inside its rim, and a node of rows with a one-column grid. The
 * caller adds children to the grid's node, and a counter on that same node keeps stretching the
 * view's range to fit them. Anything put there counts as a row.
 */
#include "scenes/services/scroll_list.h"

#include "platform/core/game_time.h"
#include "platform/widgets/scroll_view.h"
#include "scenes/kit/kit.h"

namespace crumb {
namespace {

constexpr float kRim = 6;

/// Lets the view scroll as far as the rows reach.
class RowCounter final : public Component {
public:
    RowCounter(ScrollView& view, float rowHeight) : view_(view), rowHeight_(rowHeight) {}

protected:
    void onUpdate() override {
        // New rows may therefore be out of reach for a few frames.
        if (!isSixthFrame()) return;
        const float length = rowHeight_ * static_cast<float>(node().children().size());
        // In a view 352 high with rows of 78, ten rows can move by 780 - 352 = 428. Three rows
        // need 234, which fits, so the range is 0.
        view_->maxOffset = view_->minOffset + std::max(0.F, length - view_->size.y);
    }

private:
    Ref<ScrollView> view_;
    float rowHeight_;
};

}  // namespace

Grid& addScrollList(Node& parent, Vec2 at, Vec2 size, float rowHeight) {
    kit::picture(parent, "inset", "ui/panel/inset", at, size);
    auto& view = parent.addChild("window").at(at).add<ScrollView>(size - 2 * kRim);
    // Puts the first row's centre half a row below the view's top: (352 - 78) / 2 = 137, and its
    // upper edge is then at 176.
    view.minOffset = view.maxOffset = (view.size.y - rowHeight) / 2;
    Node& rows = view.node().addChild("rows").at(0, view.minOffset);
    view.content = rows;
    rows.add<RowCounter>(view, rowHeight);
    return rows.add<Grid>(Vec2{0, rowHeight}, 1, false);
}

}  // namespace crumb
