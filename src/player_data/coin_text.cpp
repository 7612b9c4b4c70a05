#include "player_data/coin_text.h"

namespace crumb {

std::string setCoinNumberFont(int coins) {
    std::string text = std::to_string(coins);
    const int firstDigit = coins < 0 ? 1 : 0;
    for (auto comma = std::ssize(text) - 3; comma > firstDigit; comma -= 3) {
        text.insert(text.begin() + comma, ',');
    }
    return text;
}

}  // namespace crumb
