// How a number of coins is written wherever the player reads one.
#pragma once

#include <string>

namespace crumb {

/// With a comma between groups of three digits: 1234567 is "1,234,567".
std::string setCoinNumberFont(int coins);

/// Coins paid already whose pictures are still flying to a counter, which counts them as they land.
int& coinsOnTheWay();

/// What a coin counter shows: the player's coins less those still on their way.
int shownCoins();

}  // namespace crumb
