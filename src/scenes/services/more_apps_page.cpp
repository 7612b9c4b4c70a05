/*
 * Builds two pages of apps from the same frame, scrolling list and row, and differs in how they
 * are opened. The first keeps its controller on a node of its own, with the popup below it and a
 * round button elsewhere to open it. The second puts its component on the popup's root, which
 * stays active and is parked at the component's closing place. Both components receive a row
 * recipe and a list node, and no rows are made here.
 */
#include "scenes/services/more_apps_page.h"

#include "platform/system/settings.h"
#include "player_data/game_data.h"
#include "scenes/kit/kit.h"
#include "scenes/services/closing.h"
#include "scenes/services/scroll_list.h"

namespace crumb {
namespace {

constexpr float kAppRowHeight = 96;

// Works for a component with the fields icon, appName and btn, which both ItemView and ListItem
// have. The button's handler carries a name and no action, so the row's component is handed the
// button to work with.
template <class View>
void buildRow(Node& row) {
    auto& view = row.add<View>();
    kit::picture(row, "card", "ui/panel/card", {0, 0}, {352, kAppRowHeight - 4});
    view.icon = kit::icon(row, "icon", "online/icon/more_apps", {-126, 2}, 66);
    view.appName = kit::label(row, "appName", "", {-82, 2}, kit::aligned(Align::Left, kit::plum(21, {152, 64})));
    view.btn = kit::textButton(row, "Get", kit::Glaze::Green, {120, 0}, {88, 52}, {"GetApp"}).template get<Button>();
}

kit::Popup addPage(Node& parent, std::string name) {
    const auto page = kit::popup(parent, std::move(name), "More games", {436, 600});
    page.root.tag = GameData::kScreenUiTag;
    return page;
}

Node& addRows(const kit::Popup& page) {
    // The rim leaves 480 of the 492 points, which is five whole rows of 96.
    return addScrollList(page.dialog, {0, -18}, {372, 492}, kAppRowHeight).node();
}

}  // namespace

MoreAppsHandler& addMoreAppsPage(Node& ui, Node& buttonParent, Vec2 buttonPlace) {
    // The controller sits above the popup and not on it, so hiding the page leaves the
    // controller's node active.
    Node& root = ui.addChild("MoreApps");
    auto& apps = root.add<MoreAppsHandler>();
    apps.configFileUrl = settings().moreAppsUrl;

    const auto page = addPage(root, "MoreAppsPanel");
    closeWith(page, handler("HideMoreApp", apps, &MoreAppsHandler::HideMoreApp));
    apps._moreAppsPanel = page.root;
    apps._moreAppsPanel1 = page.dialog;
    apps.list = root.add<MoreAppsScrollController>();
    // The row's component must be the one that this page's controller looks for: ItemView here,
    // ListItem on the other page.
    apps.list->rowTemplate = Template{"app", buildRow<ItemView>};
    apps.list->_fitter = addRows(page);

    apps._moreAppsBtn = kit::pictureButton(buttonParent, "ui/round/gold", buttonPlace, Vec2{62},
                                           handler("ShowMoreApp", apps, &MoreAppsHandler::ShowMoreApp));
    kit::icon(*apps._moreAppsBtn, "icon", "online/icon/more_apps", {0, 4}, 44);
    return apps;
}

MoreApp& addShippedAppsPage(Node& ui) {
    const auto page = addPage(ui, "MoreApp");
    auto& apps = page.root.add<MoreApp>();
    apps.loadpath = "more_apps";
    apps.rowTemplate = Template{"app", buildRow<ListItem>};
    apps.listview = addRows(page);
    // A child of the dialog and not of the list, so it is not counted as a row.
    apps.emptyNote =
        kit::label(page.dialog, "emptyNote", "No other games come with this one yet.", {0, 0}, kit::plum(20, {340, 60}))
            .node();
    // closeWith is left aside on purpose of order: this page stays active even while parked, and a
    // back catcher on its root would stay active with it.
    page.closeButton(handler("closeMoreAppPanel", apps, &MoreApp::closeMoreAppPanel));
    // It slides in over the scene, so it is always there and dims nothing.
    page.root.child("shield").destroy();
    // With the shield gone, the page needs a touch area of its own, as large as the window.
    page.dialog.add<Collider>(page.size);
    // Moved to its parking place before it is switched on, so that it does not flash up in the
    // middle.
    page.root.localPosition = apps.closePos;
    page.root.setActive(true);
    return apps;
}

}  // namespace crumb
