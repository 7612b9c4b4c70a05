// The kinds of edge between two cells.
#pragma once

#include "board_engine/panel_definition.h"

namespace crumb {

/// Where a new wall kind starts from: it stops nothing and is worn down by hits.
class ASubPanelTemplate : public SubPanelDefinition {
public:
    bool allowsGravity(SubBoardPanel& /*sbp*/) override { return true; }
    bool isMatchable(SubBoardPanel& /*sbp*/) override { return true; }
    bool isSwitchable(SubBoardPanel& /*sbp*/) override { return true; }
    bool isSolid(SubBoardPanel& /*sbp*/) override { return false; }

protected:
    using SubPanelDefinition::SubPanelDefinition;
};

class BlankSubPanel final : public ASubPanelTemplate {
public:
    BlankSubPanel() : ASubPanelTemplate(WallKind::Blank) { hasNoSkin = true; }
};

/// Stops falling and swapping for good, but lets a line run across it.
class WallSubPanel final : public ASubPanelTemplate {
public:
    WallSubPanel() : ASubPanelTemplate(WallKind::Wall) { defaultStrength = 1; }

    bool gotHit(SubBoardPanel& /*sbp*/) override { return false; }
    bool allowsGravity(SubBoardPanel& /*sbp*/) override { return false; }
    bool isSwitchable(SubBoardPanel& /*sbp*/) override { return false; }
    bool isSolid(SubBoardPanel& /*sbp*/) override { return true; }
};

}  // namespace crumb
