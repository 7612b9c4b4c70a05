// The order in which the kinds act after a move: the conveyors carry their rows first, and the crystal balls take
// their new colours last, once everything else has had its turn.
#pragma once

namespace crumb {

enum AfterMovePlace : int {
    kConveyorsCarry = 10,
    kChocolateSpreads = 20,
    kPopPiecesTurn = 30,
    kSlatesTurn = 40,
    kMonstersRoam = 50,
    kFlowersGrow = 60,
    kCrystalBallsChange = 70,
};

}  // namespace crumb
