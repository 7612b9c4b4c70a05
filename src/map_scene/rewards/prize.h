// Something the player is given: so many coins, or so many of one booster.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "player_data/game_data_manager.h"

namespace crumb {

// The counter to raise is held as a pointer to a `GameDataManager` method, so paying needs no
// switch over the kinds and a prize can be a compile-time constant. A default `Prize` has a null
// `add` and must not be paid.
struct Prize {
    std::string_view sprite;
    int amount = 0;
    void (GameDataManager::*add)(int) = nullptr;

    /// Adds it to the save.
    void pay() const { (playerData().*add)(amount); }
    /// "x3".
    std::string count() const { return "x" + std::to_string(amount); }
};

namespace prize {

constexpr Prize coins(int amount) {
    // Exactly 1000 still has the "coin" picture; 1500 has "coins".
    return {amount > 1000 ? "ui/icon/coins" : "ui/icon/coin", amount, &GameDataManager::addConin_Count};
}

constexpr Prize oneCell(int amount) {
    return {"ui/booster/one", amount, &GameDataManager::addPropertyNumOne};
}

constexpr Prize area(int amount) {
    return {"ui/booster/nine", amount, &GameDataManager::addPropertyNumNine};
}

constexpr Prize row(int amount) {
    return {"ui/booster/h", amount, &GameDataManager::addPropertyNumH};
}

constexpr Prize column(int amount) {
    return {"ui/booster/v", amount, &GameDataManager::addPropertyNumV};
}

constexpr Prize refresh(int amount) {
    return {"ui/booster/ref", amount, &GameDataManager::addPropertyNumRef};
}

}  // namespace prize

/// Up to four prizes that are given together.
class Bundle {
public:
    // A fifth prize does not compile, as the array has four slots. Slots left over hold default
    // prizes.
    template <class... Prizes>
    constexpr Bundle(Prize first, Prizes... more) : prizes_{first, more...}, size_(1 + sizeof...(more)) {}

    int size() const { return size_; }
    const Prize& front() const { return prizes_.front(); }
    const Prize* begin() const { return prizes_.data(); }
    // Ends after the prizes given, not after the array: with two prizes, `pay` must not reach the
    // other two slots, whose `add` is null.
    const Prize* end() const { return begin() + size_; }

    void pay() const {
        for (const Prize& each : *this) each.pay();
    }

private:
    std::array<Prize, 4> prizes_;
    int size_;
};

}  // namespace crumb
