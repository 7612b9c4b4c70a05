/*
 * Checks for saved values that need more than a single range or length test.
 */
#include "player_data/data_items.h"

#include <algorithm>

namespace crumb::valid_if {

bool timeStamp(const std::string& text) {
    // Twelve digits last thirty thousand years, and leave room to calculate with.
    constexpr std::size_t kMostDigits = 12;
    // The empty text needs its own test, because a search for a character that is not a digit
    // finds nothing in it.
    return !text.empty() && text.size() <= kMostDigits && text.find_first_not_of("0123456789") == std::string::npos;
}

bool levelRecord(const LevelRecord& record) {
    // The length is tested first, since reading the stars relies on it.
    return sized<3>(record) && within<0, kMaxStars>(record[kRecordStars]) && std::ranges::all_of(record, within<0>);
}

bool petLevels(const std::vector<int>& levels) {
    return sized<kPetCount>(levels) && std::ranges::all_of(levels, within<1, kMaxPetLevel>);
}

bool upgradePrices(const std::vector<int>& prices) {
    // A longer list passes too; only a shortage of prices is refused.
    return std::ssize(prices) >= kMaxPetLevel && std::ranges::all_of(prices, within<0>);
}

}  // namespace crumb::valid_if
