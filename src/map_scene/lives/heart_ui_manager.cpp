/*
 * Counts down to full lives and gives them back one by one. A saved stamp marks the start of the
 * current period, so the time that passes is measured from it and not from a counter in memory. A
 * routine steps the clock every second until the lives are full, and the frame update steps it as
 * well. A full count resets the stamp to "0".
 */
#include "map_scene/lives/heart_ui_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/game_time.h"
#include "player_data/commondata.h"
#include "player_data/config_data.h"
#include "player_data/game_data_manager.h"
#include "player_data/time_stamp.h"

namespace crumb {
namespace {

bool livesAreFull() {
    return Commondata::HeartNumber >= ConfigData::maxLife;
}

std::int64_t periodStart() {
    return playerData().heartPeriodStart(GetTimeStamp());
}

}  // namespace

void HeartUIManager::onStart() {
    showLives();
    if (livesAreFull()) {
        showFull();
    } else {
        start(tick());
    }
}

void HeartUIManager::onUpdate() {
    if (!isSixthFrame()) return;
    if (livesAreFull()) {
        showFull();
    } else {
        // Also takes up the clock again after a life is lost, when tick() has already ended.
        countHeartTime();
    }
}

Routine HeartUIManager::tick() {
    while (!livesAreFull()) {
        countHeartTime();
        co_await seconds(1);
    }
}

void HeartUIManager::countHeartTime() {
    const std::int64_t now = GetTimeStamp();
    // Zero means that no period is running, so one begins now. The start is read again below to
    // use the new stamp.
    if (periodStart() == 0) playerData().setHeartTime(std::to_string(now));
    const std::int64_t elapsed = now - periodStart();
    const std::int64_t missing = ConfigData::maxLife - Commondata::HeartNumber;
    // Counts to full lives, not to the next one: with 2 missing, 1800 seconds each and 600
    // elapsed, 3000 are left, shown as "50:00".
    const std::string left = ConvertTime(elapsed, missing * ConfigData::every_heart_need_time);
    heart_cd->text = left == "00:00" ? "MAX" : left;
    // After a long absence each call returns one life, and the following calls catch up on the
    // rest.
    if (elapsed > ConfigData::every_heart_need_time) AddOneHeart();
}

void HeartUIManager::AddOneHeart() {
    if (livesAreFull()) return;
    playerData().setHeartNum(Commondata::HeartNumber + 1);
    // A stamp left behind by the last life would pay for the next one that is lost.
    playerData().setHeartTime(livesAreFull() ? "0" : std::to_string(periodStart() + ConfigData::every_heart_need_time));
    showLives();
}

void HeartUIManager::showLives() {
    heart_num->setNumber(Commondata::HeartNumber);
    for (int i = 0; i < std::ssize(hearts); ++i) hearts[i]->setActive(i < Commondata::HeartNumber);
}

void HeartUIManager::showFull() {
    playerData().setHeartTime("0");
    heart_cd->text = "MAX";
    showLives();
}

std::string HeartUIManager::ConvertTime(std::int64_t timec, std::int64_t need_time) {
    // A clock set back cannot show more than need_time, and the inner max keeps the bounds in
    // order if need_time is negative. Minutes may pass 59: 7200 seconds read "120:00".
    const std::int64_t left = std::clamp<std::int64_t>(need_time - timec, 0, std::max<std::int64_t>(need_time, 0));
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace crumb
