// Prices and prizes of a level, in coins.
#pragma once

namespace crumb {

struct Constants {
    static constexpr int buy_movetime_need_coin = 1800;
    static constexpr int one_star_get_coin = 0;
    static constexpr int two_star_get_coin = 0;
    static constexpr int three_star_get_coin = 0;
};

}  // namespace crumb
