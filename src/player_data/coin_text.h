// How a number of coins is written wherever the player reads one.
#pragma once

#include <string>

namespace crumb {

/// With a comma between groups of three digits: 1234567 is "1,234,567".
std::string setCoinNumberFont(int coins);

}  // namespace crumb
