/*
 * Registers the kinds of piece, panel and wall by unfolding three lists of types into `addKind`
 * calls, which run from left to right. A kind's place in its list therefore matters as much as its
 * presence, and has to agree with the enum.
 */
#include "kinds/catalogue.h"

#include "board_engine/game_manager.h"
#include "board_engine/wall_kinds.h"
#include "kinds/panels/boss_panel.h"
#include "kinds/panels/cell_panel.h"
#include "kinds/panels/chocolate_panel.h"
#include "kinds/panels/christmas_tree_panel.h"
#include "kinds/panels/color_jelly_panel.h"
#include "kinds/panels/flip_slate_panel.h"
#include "kinds/panels/flower_panel.h"
#include "kinds/panels/obstacle_panels.h"
#include "kinds/panels/plain_panels.h"
#include "kinds/panels/portals.h"
#include "kinds/panels/random_monster_panel.h"
#include "kinds/panels/shaded_panel.h"
#include "kinds/panels/snow_monster_panel.h"
#include "kinds/pieces/bomb_piece.h"
#include "kinds/pieces/coin_pieces.h"
#include "kinds/pieces/countdown_pieces.h"
#include "kinds/pieces/crystal_ball_piece.h"
#include "kinds/pieces/line_pieces.h"
#include "kinds/pieces/lollipop_pieces.h"
#include "kinds/pieces/move_up_monster.h"
#include "kinds/pieces/normal_piece.h"
#include "kinds/pieces/pop_pieces.h"
#include "kinds/pieces/special_five.h"
#include "kinds/pieces/special_six.h"
#include "kinds/pieces/treasure_piece.h"

namespace crumb {
namespace {

/// A whole catalogue, as many kinds as its enum has.
template <int count, class... Kinds>
void add(GameManager& manager) {
    // Compares numbers only: two kinds that changed places, or one listed twice while another is
    // left out, would still compile.
    static_assert(sizeof...(Kinds) == count, "a catalogue lists every kind of its enum");
    (manager.addKind<Kinds>(), ...);
}

}  // namespace

void addKinds(GameManager& manager) {
    // Counted from zero, `NormalPiece` is 0, `SpecialFive` 4 and `SilverCoinPiece` 16. A kind put
    // in the middle moves all those after it.
    add<kPieceKindCount, NormalPiece, HorizontalPiece, VerticalPiece, BombPiece, SpecialFive, SpecialSix, TreasurePiece,
        MoveUpMonster, CountDownBoom, LollipopPiece, LollipopPiece_2, PopPieceOff, PopPieceOn, ConiPiece, BalloonPiece,
        CrystalBallPiece, SilverCoinPiece>(manager);
    // `APanelTemplate` is a base for other kinds by its name, but here it is an entry like the
    // rest and fills the last of the 26 places.
    add<kPanelKindCount, BasicPanel, EmptyPanel, BlockPanel, ShadedPanel, RockPanel, JellyPanel, FrostPanel,
        LockedPanel, EmptyNoFallingPanel, ColorJellyPanel, ChristmasTreePanel, BossPanel, ChocolatePanel,
        FlowerpotPanel, FlowerPanel, RandomMonsterPanel, SnowMonsterPanel, OctopusPanel, ConveyorRightPanel,
        ConveyorLeftPanel, FlipSlatePanel, PortalA, PortalB, PortalAA, PortalBB, APanelTemplate>(manager);
    add<kWallKindCount, BlankSubPanel, WallSubPanel>(manager);
}

}  // namespace crumb
