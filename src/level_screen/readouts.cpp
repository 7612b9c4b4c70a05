/*
 * Writes the level's changing values to the screen, from score and stars to coins and booster
 * counts. A score update does the most: it also refreshes the stars and, once the win is kept,
 * books one write of the record for the end of the frame. The score and moves labels are set only
 * when their number changes.
 */
#include <fmt/format.h>

#include <utility>

#include "board_engine/game_manager.h"
#include "level_rules/winning_conditions.h"
#include "level_screen/boosters/booster_table.h"
#include "level_screen/boosters/bootm_property_num.h"
#include "level_screen/boosters/property_boom.h"
#include "level_screen/effects/pop_ups.h"
#include "level_screen/game_ui_manager.h"
#include "level_screen/result/result_save.h"
#include "platform/scene/world.h"
#include "player_data/coin_text.h"
#include "player_data/commondata.h"

namespace crumb {
namespace {

/// The third star asks for a fifth more than the goals do.
constexpr float kFullBarShare = 1.2F;
constexpr int kWarningMoves = 5;

}  // namespace

void GameUIManager::updateScoreLable(std::int64_t score) {
    if (ScoreLable->number() != score) ScoreLable->setNumber(score);
    refreshStars();
    // The celebration is part of the win: the save rises with it, so that whenever the game is killed or left, the
    // stars and score on the screen are kept. Once a frame, as the score may change many times in one.
    if (!winKept_ || std::exchange(recordDue_, true)) return;
    // The screen may be gone by the end of the frame, so the callback holds a `Ref` and tests it.
    // Stars and score are read when it runs, which saves the last values of the frame.
    world().atUpdateEnd([screen = Ref<GameUIManager>{*this}] {
        if (!screen) return;
        screen->recordDue_ = false;
        raiseRecord(screen->currentLevel, screen->starStatus, gm().score);
    });
}

void GameUIManager::refreshStars() {
    // With 10 goal items and three stars, `full` is 12 and the stars come at 4, 8 and 12; meeting
    // the goals exactly fills the bar to 10 / 12.
    const int full = static_cast<int>(static_cast<float>(typeTotalCount) * kFullBarShare);
    if (full < 1) return;
    const float currentFill = static_cast<float>(typeCurrentCount) / static_cast<float>(full);
    FillBar->fill = std::min(1.F, currentFill);
    const int stars = static_cast<int>(star_on.size());
    // A loop, because one update may pass several thresholds. `starStatus` only rises here, so a
    // star once lit is not earned again.
    while (starStatus < stars && typeCurrentCount >= (starStatus + 1) * full / stars) {
        star_on[starStatus++]->setActive(true);
        sounds().get_OneStar.play();
    }
}

void GameUIManager::updateMovedLable(int moveleft) {
    if (moveleftLable->number() != moveleft) moveleftLable->setNumber(moveleft);
    if (moveleft == kWarningMoves && wc().CanPopLeftSteps && wc().isMaxMovesGame) zuihouFive->setActive(true);
}

void GameUIManager::highlightMoves(bool on) {
    moveleftLable->node().child("bushu").setActive(on);
}

void GameUIManager::updateTimeLable(float timeleft) {
    timeleftLable->text = fmt::to_string(timeleft);
}

void GameUIManager::restartComboDisplay(int combo) {
    // Otherwise the old routine and the new one would both drive the same label.
    combo_.stop();
    combo_ = start(displayCombo(combo));
}

Routine GameUIManager::displayCombo(int num) {
    return popCombo(*combotxt, num, oriScale, newSize);
}

void GameUIManager::changeCoinNumLabel() {
    CoinNumLabel->text = getCoinNumberFont();
}

std::string GameUIManager::getCoinNumberFont() {
    return setCoinNumberFont(Commondata::coin_count);
}

void GameUIManager::changePropertystatus(int propertyTag) {
    const Booster* booster = findBooster(propertyTag);
    if (!booster) return;
    // Tags count from 1, the arrays from 0.
    Node& count = *PropertyText_num[propertyTag - 1];
    showBoosterCount(*booster->count, *count.child("Text").get<Label>(), count, *PropertyCoin[propertyTag - 1]);
}

bool GameUIManager::takeFinishedBooster() {
    // Reading clears the flag, so a finished booster is reported once.
    return std::exchange(PropertyBoom::PropertyUse, false);
}

void GameUIManager::showTargetComplete() {
    if (moveleftLable->number() != 0) {
        moveleftLable->node().localScale = Vec3{1};
        highlightMoves(true);
    }
    targetCompleted->setActive(true);
}

Node* GameUIManager::CreateSuggest() {
    // Null when no panel is set, so the caller has to check.
    return suggest_panel ? &suggest_panel.instantiate(node()) : nullptr;
}

}  // namespace crumb
