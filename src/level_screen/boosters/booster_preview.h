// The markers that show which cells a dragged booster would hit.
#pragma once

#include <vector>

#include "board_engine/board_types.h"
#include "platform/scene/pool.h"

namespace crumb {

class Board;

/// On every marker.
class SpritePropertyDi final : public Component {
public:
    void hidegameobject() { node().setActive(false); }
};

class BoosterPreview final : public Component {
public:
    /// Replaces the markers with as many as that booster can need.
    void CreatePropertyBootm(int current_tag);
    /// Called every frame for the cell under the finger.
    void ResetPropertyBootmPosition(int current_tag, Cell cell);
    void HideAllproperty();

    Template property_di;   ///< Stands on the cells of the hammer and the bomb.
    Template property_di1;  ///< Runs along a row or column.

private:
    void showOn(const std::vector<Board*>& cells);
    void runWave(int& shownLine, int line, const std::vector<Board*>& cells);
    Routine destroyInTimeRoutine(Ref<Node> marker, float delay);

    std::vector<Ref<Node>> property_array;
    // The column and the row that the wave last ran along, and for how long.
    int height_x = -1;
    int ver_y = -1;
    float leiji_time = 0;
};

}  // namespace crumb
