// Feeds a reader with damaged copies of good inputs. A copy that it accepts is damaged further later on.
//
// FUZZ_INPUTS sets their number and FUZZ_SEED the series; FUZZ_REPLAY names a file to try instead. The input in hand
// is kept in a file, so that it is there after a crash. FUZZ_INPUTS_PER_PLAY has more of them played.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/random.h"

namespace crumb {

struct FuzzTarget {
    std::vector<std::string> goodInputs;
    /// Whether the input was accepted. A fault is an exception or a failed expectation.
    std::function<bool(const std::string& input)> read;
    /// Plays the game with an accepted input, which is too slow to do for each.
    std::function<void(const std::string& input)> play;
    int inputsPerPlay = 1000;
    /// One input in this many gets a run; for a target that is much slower than the others.
    int inputsPerRun = 1;
    int mostChanges = 4;
};

void fuzz(const FuzzTarget& target);

/// Changes a number, a word, a list entry, a line or a few bytes. `donor` lends pieces.
void damage(std::string& text, const std::string& donor, Random& random);

}  // namespace crumb
