// The scrolling list of games on the more-apps page.
#pragma once

#include <functional>
#include <string>

#include "platform/draw/image.h"
#include "platform/draw/label.h"
#include "platform/scene/pool.h"
#include "platform/widgets/button.h"

namespace crumb {
inline namespace Orlvane {
inline namespace MoreAppsPage {

struct ItemContainer {
    const Sprite* sprite = nullptr;
    std::string appName;
    std::function<void()> btnAction;
};

/// On each row.
class ItemView : public Component {
public:
    Ref<Image> icon;
    Ref<Label> appName;
    Ref<Button> btn;

    void show(ItemContainer item);
};

class MoreAppsScrollController final : public Component {
public:
    /// Carries an `ItemView`.
    Template rowTemplate;
    /// Holds the rows, and carries the `Grid` that places them.
    Ref<Node> _fitter;

    int ItemCount() const { return _itemCount; }
    void AddItem(ItemContainer item);
    void ClearList();

private:
    int _itemCount = 0;
};

}  // namespace MoreAppsPage
}  // namespace Orlvane
}  // namespace crumb
