// The page that lists the maker's other games: those that the scene brings, until the server's list takes their place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/process_state.h"
#include "services/promotion/app_descriptor.h"
#include "services/promotion/more_apps_list.h"

namespace crumb {
inline namespace Orlvane {
inline namespace MoreAppsPage {

struct ItemElement {
    const Sprite* AppIcon = nullptr;
    std::string AppName;
    std::string AppId;
};

/// Beside a `MoreAppsHandler`: the games that the scene brings.
class ItemLoader final : public Component {
public:
    std::vector<ItemElement> AndroidApps;
};

class MoreAppsHandler final : public Component {
public:
    static constexpr const char* kDescriptorFile = "adsMore.json";
    static inline Ref<MoreAppsHandler> Instance;

    /// When empty, nothing is requested.
    std::string configFileUrl;
    bool logOn = true;
    /// The store address opened last.
    std::string link;

    Ref<Node> _moreAppsBtn;  ///< Hidden until the list has a row.
    Ref<Node> _moreAppsPanel;
    Ref<Node> _moreAppsPanel1;
    Ref<MoreAppsScrollController> list;

    void ShowMoreApp() { showPage(true); }
    void HideMoreApp() { showPage(false); }

protected:
    void onCreate() override { Instance = this; }
    void onStart() override;

private:
    void showPage(bool shown);
    void addSceneRows();
    void addRow(const Sprite* icon, std::string title, std::string package);
    Routine showCachedList();
    Routine checkForUpdates();
    Routine updateMoreAppsPage(std::string text);
    Routine updateUI(bool force);
    static Routine downloadImage(AppItem game, const Sprite*& icon);
    void report(const std::string& progress) const;

    /// A download of the list has been started in this run, or found not to be due.
    static inline bool _updatesChecked = false;
    static inline const ResetHook reset_{[] { _updatesChecked = false; }};

    std::optional<MoreAppsDescriptor> _currentDesc;
};

}  // namespace MoreAppsPage
}  // namespace Orlvane
}  // namespace crumb
