// The prices of a level, in coins.
#pragma once

namespace crumb {

struct Constants {
    static constexpr int buy_movetime_need_coin = 1800;  ///< A continue.
};

}  // namespace crumb
