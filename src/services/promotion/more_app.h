// A list of games that needs no server: one row for each picture in a folder of the assets, which is named
// "<order>,<title>,<package>.png".
#pragma once

#include <filesystem>
#include <string>

#include "services/promotion/more_apps_list.h"

namespace crumb {

class ListItem final : public ItemView {
public:
    void show(const Sprite* picture, std::string title, std::string package);
};

/// On the panel, which slides in from below.
class MoreApp final : public Component {
public:
    std::filesystem::path loadpath;
    /// Any of these parts a name.
    std::string splitchar = ",";
    /// Carries a `ListItem`.
    Template rowTemplate;
    /// Holds the rows, and carries the `Grid` that places them.
    Ref<Node> listview;
    /// Optional: shown when the folder holds no game.
    Ref<Node> emptyNote;
    Vec3 showPos{0, 0, 0};
    Vec3 closePos{0, -850, 0};

    void showMoreAppPanel() { slideTo(showPos); }
    void closeMoreAppPanel() { slideTo(closePos); }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void addRow(const std::filesystem::path& file);
    void slideTo(Vec3 place);
};

}  // namespace crumb
