#include "levels/workbench.h"

#include "board_engine/game_manager.h"
#include "kinds/catalogue.h"
#include "level_rules/level_setup.h"
#include "level_rules/winning_conditions.h"
#include "platform/scene/world.h"

namespace crumb {

Workbench::Workbench(const LevelFile& level) {
    // On a hidden node no component is created, so no board is built.
    Node& bench = world().lasting().addChild("Workbench").hidden();
    auto& manager = bench.add<GameManager>();
    manager.pieceManager = manager.panelManager = manager.subPanelManager = bench;
    addKinds(manager);
    layout_ = bench.add<BoardLayout>();
    applyLevel(level, manager, bench.add<WinningConditions>(), *layout_);
}

Workbench::~Workbench() {
    if (layout_) layout_->node().destroy();
}

}  // namespace crumb
