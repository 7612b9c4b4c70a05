/*
 * Shows won coins flying to a counter while the amount on display catches up. flyCoins first adds
 * the whole sum to coinsOnTheWay, then splits it among a few pictures. Each FlyingCoin takes its
 * share off again when it lands or is destroyed, so the shares must add up to exactly the sum that
 * was held back.
 */
#include "scenes/kit/coin_flight.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/motion/tween.h"
#include "player_data/coin_text.h"
#include "scenes/kit/pictures.h"

namespace crumb::kit {
namespace {

constexpr int kMostPictures = 8;
constexpr int kSpread = 46;
constexpr float kBurstSeconds = 0.18F;
constexpr float kFlightSeconds = 0.5F;
constexpr float kStaggerSeconds = 0.07F;
/// Over every popup.
constexpr int kFlightOrder = 1000;

/// One picture and the coins it carries, which it gives back to the counters however its flight ends.
class FlyingCoin final : public Component {
public:
    FlyingCoin(int coins, Label& counter) : coins_(coins), counter_(counter) {}

    void land() {
        // Comes first, so that the number written below already includes this picture's coins.
        release();
        if (counter_) {
            counter_->text = setCoinNumberFont(shownCoins());
            Node& pill = counter_->node();
            // Coins land 0.07 seconds apart but a pulse lasts 0.15, so the pulse of the coin
            // before may still be running.
            pill.cancelTweens();
            pill.localScale = Vec3{1.15F};
            scaleTo(pill, 1, 0.15F).ease(Ease::OutQuad).realTime();
        }
        node().destroy();
    }

protected:
    void onDestroy() override { release(); }

private:
    // Runs twice for a coin that lands, from land() and again from onDestroy(); the exchange
    // leaves 0, so the second run takes nothing off.
    void release() { coinsOnTheWay() -= std::exchange(coins_, 0); }

    int coins_;
    Ref<Label> counter_;
};

}  // namespace

void flyCoins(Node& layer, Vec3 from, Label& counter, int coins, float delay) {
    if (coins <= 0) return;
    coinsOnTheWay() += coins;
    counter.text = setCoinNumberFont(shownCoins());
    // Never more pictures than coins, so none flies empty. Shares are differences of rounded
    // running totals: 10 coins on 8 pictures go as 1, 1, 1, 2, 1, 1, 1, 2.
    const int pictures = std::min(kMostPictures, coins);
    const Vec3 to = counter.node().position();
    for (int i = 0; i < pictures; ++i) {
        // The last to land brings what the division left.
        const int carried = coins * (i + 1) / pictures - coins * i / pictures;
        Node& coin = layer.addChild("flyingCoin").ordered(kFlightOrder);
        icon(coin, "coin", "ui/icon/coin", {0, 0}, 34);
        coin.setPosition(from);
        auto& flying = coin.add<FlyingCoin>(carried, counter);
        const Vec3 scattered{effectRandom().range(-kSpread, kSpread), effectRandom().range(-kSpread, kSpread), 0};
        coin.localScale = Vec3{0};
        scaleTo(coin, 1, kBurstSeconds).delay(delay).ease(Ease::OutBack).realTime();
        moveLocalTo(coin, coin.localPosition + scattered, kBurstSeconds).delay(delay).ease(Ease::OutQuad).realTime();
        // Without a delay the first coin lands after 0.68 seconds and an eighth after 1.17.
        const float start = kStaggerSeconds * static_cast<float>(i);
        moveTo(coin, to, kFlightSeconds)
            .delay(delay + kBurstSeconds + start)
            .ease(Ease::InQuad)
            .realTime()
            .then(flying, [&flying] { flying.land(); });
    }
}

}  // namespace crumb::kit
