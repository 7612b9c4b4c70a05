// Opens the map on the right level, and keeps it still while a popup is open.
#pragma once

#include <vector>

#include "map_scene/level_map/button_image_set.h"
#include "platform/widgets/scroll_view.h"

namespace crumb {

class MapMoveEvent final : public Component {
public:
    /// The level in focus stands this far above the content's reference height.
    static constexpr float kFocusHeight = 500;

    Ref<Node> uiEventSys;  ///< The node through which all of the map's touches pass.
    Ref<ScrollView> ScrollViewContent;
    int currentLevel = 1;
    std::vector<Ref<buttonImageSet>> ImageSet;  ///< From the bottom up.
    std::vector<int> listButtonNum;             ///< The highest level of each slice.
    std::vector<float> buttonLocalPosY;         ///< At level - 1.
    float startPos = -2914;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void buildSlicesAround(int level);
};

}  // namespace crumb
