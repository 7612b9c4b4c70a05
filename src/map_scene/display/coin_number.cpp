/*
 * Polls the coin count on the frames that isSixthFrame() picks, and rewrites the label only when
 * the count differs from the one last drawn.
 */
#include "map_scene/display/coin_number.h"

#include "platform/core/game_time.h"
#include "player_data/coin_text.h"
#include "player_data/commondata.h"

namespace crumb {

void CoinNumber::onEnable() {
    label = node().get<Label>();
    refresh();
}

void CoinNumber::onUpdate() {
    if (isSixthFrame() && shownCoins() != oldCoinNum) refresh();
}

void CoinNumber::refresh() {
    oldCoinNum = shownCoins();
    label->text = setCoinNumberFont(oldCoinNum);
}

}  // namespace crumb
