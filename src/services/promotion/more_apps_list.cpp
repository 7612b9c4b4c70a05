/*
 * Makes the rows from a template and counts them; `AddItem` has the grid place the rows after each
 * addition, while `ClearList` only destroys them and sets the count to 0.
 */
#include "services/promotion/more_apps_list.h"

#include "platform/widgets/grid.h"

namespace crumb {

void ItemView::show(ItemContainer item) {
    icon->sprite = item.sprite;
    appName->text = std::move(item.appName);
    btn->onTap.call = std::move(item.btnAction);
}

void MoreAppsScrollController::AddItem(ItemContainer item) {
    rowTemplate.instantiate(*_fitter).get<ItemView>()->show(std::move(item));
    _fitter->get<Grid>()->reposition();
    ++_itemCount;
}

void MoreAppsScrollController::ClearList() {
    _itemCount = 0;
    for (Node* row : _fitter->children()) row->destroy();
}

}  // namespace crumb
