// `playtest monkey`: outings of a monkey, each with a save, settings and a first scene of its own.
#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace crumb {

/// Outing k uses the seed plus k. Prints one line of JSON, or throws with the seed of the outing that went wrong.
/// With `everyButton`, it also fails when a button that it saw, and that needs no server, was never tapped.
void playMonkey(const DriverOptions& options, int minutes, bool everyButton, std::ostream& out);

}  // namespace crumb
