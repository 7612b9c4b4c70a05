/*
 * Marks the cells under a dragged booster with a set of reusable nodes. `CreatePropertyBootm`
 * builds them hidden for one kind of booster, and must run before `ResetPropertyBootmPosition` is
 * called with the same tag. Single cells and areas are marked steadily by `showOn`, while rows and
 * columns get a repeating wave from `runWave`, one delayed routine for each marker.
 */
#include "level_screen/boosters/booster_preview.h"

#include "level_screen/boosters/booster_reach.h"
#include "level_screen/boosters/booster_table.h"
#include "platform/core/game_time.h"
#include "platform/motion/tween.h"

namespace crumb {
namespace {

constexpr float kMarkerDepth = -80;
constexpr float kWaveStepSeconds = 0.1F;
constexpr float kWaveSeconds = 0.5F;

// The most cells a booster can cover; `runWave` indexes the markers by cell and relies on there
// being enough.
int markersFor(int tag) {
    switch (tag) {
        case kAreaTag: return 9;
        case kRowTag: return gm().boardWidth;
        case kColumnTag: return gm().boardHeight;
        default: return 1;
    }
}

std::vector<Board*> withTiles(std::vector<Board*> cells) {
    // Places on the board without a default panel get no marker, so the list can be shorter than
    // the set of markers.
    std::erase_if(cells, [](const Board* cell) { return !cell->panel.defaultPanel; });
    return cells;
}

void place(Node& marker, const Board& cell, bool shown) {
    marker.setPosition({Vec2{cell.position}, kMarkerDepth});
    marker.setActive(shown);
}

}  // namespace

void BoosterPreview::CreatePropertyBootm(int current_tag) {
    // Routines still waiting out their delay hold markers, so they are stopped before those are
    // destroyed.
    stopRoutines();
    for (const Ref<Node>& marker : property_array) marker->destroy();
    property_array.clear();
    const Template& look = current_tag < kRowTag ? property_di : property_di1;
    for (int i = markersFor(current_tag); i > 0; --i) property_array.emplace_back(look.instantiate(node()).hidden());
}

void BoosterPreview::HideAllproperty() {
    // Otherwise a marker whose delay is still running would switch itself on again after being
    // hidden.
    stopRoutines();
    for (const Ref<Node>& marker : property_array) marker->setActive(false);
}

void BoosterPreview::ResetPropertyBootmPosition(int current_tag, Cell cell) {
    switch (current_tag) {
        case kOneCellTag: return showOn(withTiles({&gm().iBoard(cell)}));
        case kAreaTag: return showOn(withTiles(cellsAround(cell)));
        case kRowTag: return runWave(ver_y, cell.y, withTiles(cellsOfRow(cell.y)));
        default: return runWave(height_x, cell.x, withTiles(cellsOfColumn(cell.x)));
    }
}

void BoosterPreview::showOn(const std::vector<Board*>& cells) {
    for (std::size_t i = 0; i < property_array.size(); ++i) {
        if (i < cells.size()) {
            place(*property_array[i], *cells[i], true);
        } else {
            // Spare markers are hidden: in a corner only four of the nine cells exist, so at least
            // five stay off.
            property_array[i]->setActive(false);
        }
    }
}

void BoosterPreview::runWave(int& shownLine, int line, const std::vector<Board*>& cells) {
    // Stores the new line and compares the old one in a single step. On a change the old wave is
    // cleared, and the new one begins with the next call for the same line.
    if (std::exchange(shownLine, line) != line) {
        leiji_time = 0;
        HideAllproperty();
        return;
    }
    if (leiji_time == 0) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            place(*property_array[i], *cells[i], false);
            // Each marker lights up 0.1 seconds after the one before it, so the fourth appears
            // after 0.3 seconds.
            start(destroyInTimeRoutine(property_array[i], static_cast<float>(i) * kWaveStepSeconds));
        }
    }
    // Zero is the signal to launch a wave. Once the time has passed 0.5 seconds it returns to
    // zero, and the next call launches another.
    leiji_time = leiji_time > kWaveSeconds ? 0 : leiji_time + gameTime().delta;
}

Routine BoosterPreview::destroyInTimeRoutine(Ref<Node> marker, float delay) {
    co_await seconds(delay);
    // A fade left from the previous wave would go on dimming the marker and then hide it in the
    // middle of this one.
    marker->cancelTweens();
    marker->alpha = 1;
    marker->setActive(true);
    fadeTo(*marker, 0, kWaveSeconds).then([marker] { marker->get<SpritePropertyDi>()->hidegameobject(); });
}

}  // namespace crumb
