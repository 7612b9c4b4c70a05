/*
 * Formats coin numbers and works out what a counter shows while paid coins are still in flight.
 */
#include "player_data/coin_text.h"

#include <algorithm>

#include "platform/core/process_state.h"
#include "player_data/commondata.h"

namespace crumb {

std::string setCoinNumberFont(int coins) {
    std::string text = std::to_string(coins);
    const int firstDigit = coins < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts a place still to come. The bound keeps a
    // comma from following the sign: -123456 becomes "-123,456".
    for (auto comma = std::ssize(text) - 3; comma > firstDigit; comma -= 3) {
        text.insert(text.begin() + comma, ',');
    }
    return text;
}

namespace {

struct CoinsOnTheWay {
    int coins = 0;
};

}  // namespace

// A reference to process-wide state, so callers change the count through it.
int& coinsOnTheWay() {
    return processWide<CoinsOnTheWay>().coins;
}

int shownCoins() {
    return std::max(0, Commondata::coin_count - std::clamp(coinsOnTheWay(), 0, Commondata::coin_count));
}

}  // namespace crumb
