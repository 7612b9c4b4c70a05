// What a kind does on the board after every move, once the move's lines, falls and refills are played out.
#pragma once

#include "platform/motion/routine.h"

namespace crumb {

/// The after-move sequence walks the steps of the level's kinds by their place, and waits for those that ask it to.
class AfterMoveStep {
public:
    virtual ~AfterMoveStep() = default;

    /// Smaller places run first. The kinds keep the table of places.
    virtual int afterMovePlace() const = 0;
    /// The sequence waits for this step before it starts the next one; otherwise the step runs on beside them.
    virtual bool isAwaited() const { return false; }
    /// A step with nothing to do on this board is passed by, pauses and all.
    virtual bool actsOnThisBoard() const { return true; }
    virtual Routine afterMove() = 0;
};

}  // namespace crumb
