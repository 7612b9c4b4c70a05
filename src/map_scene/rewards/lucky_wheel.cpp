#include "map_scene/rewards/lucky_wheel.h"

#include <cmath>

#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/prefs.h"
#include "platform/system/wall_clock.h"

namespace crumb {
namespace {

constexpr const char* kSpinDayKey = "LuckyDay";
constexpr const char* kOwedPrizeKey = "LuckyPrizeOwed";
constexpr int kSpinPriceStep = 1000;
constexpr double kWhirlSeconds = 1;
constexpr float kDegreesAtEachSpeed = 30;

/// "Tuesday, June 10, 2025".
std::string longDateOfToday() {
    static constexpr std::array kDays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    const LocalTime today = WallClock::local();
    return fmt::format("{}, {} {}, {}", kDays.at(today.weekday), kMonths.at(today.month - 1), today.day, today.year);
}

/// A damaged count must not make a spin pay its price to the player.
int spinsToday() {
    constexpr int kMostSpins = 1'000'000;
    return std::clamp(Prefs::getInt(kSpinsTodayKey), 0, kMostSpins);
}

}  // namespace

int GetRandomArenge(float arrowAngle) {
    constexpr int kSectors = kLuckyPrizes.size();
    const int clockwise = -static_cast<int>(std::floor(arrowAngle * kSectors / 360));
    return (clockwise % kSectors + kSectors) % kSectors + 1;
}

float SpinningArrow::restingAngle() const {
    SpinningArrow ahead = *this;
    while (!ahead.atRest()) ahead.advance(false);
    return ahead.angle();
}

void SpinningArrow::advance(bool whirling) {
    if (!whirling && !isStop) {
        isStop = true;
        startArenge = arengeSpeed = static_cast<float>(jump_);
    }
    angle_ = -arengeSpeed;
    arengeSpeed += addSpeed;
    if (isStop && arengeSpeed - startArenge > kDegreesAtEachSpeed) {
        addSpeed -= 1;
        startArenge = arengeSpeed;
    }
}

int LuckyWheel::price() {
    return spinsToday() * kSpinPriceStep;
}

void LuckyWheel::checkDay() {
    const std::string today = longDateOfToday();
    if (Prefs::getString(kSpinDayKey) == today) return;
    Prefs::setString(kSpinDayKey, today);
    Prefs::setInt(kSpinsTodayKey, 0);
}

void LuckyWheel::spin() {
    arrow_ = SpinningArrow{playRandom().range(-180, 180)};
    isRotation_ = true;
    nowTime = gameTime().now;

    // The count belongs to the day it was reset on. A spin after midnight with the wheel still open is that day's, at
    // the price shown; stamping it with the new date would carry the old count over and take the new day's free spin.
    std::string day = Prefs::getString(kSpinDayKey);
    if (day.empty()) {
        day = longDateOfToday();
        Prefs::setString(kSpinDayKey, day);
    }
    playerData().addConin_Count(-price());
    Prefs::setInt(kSpinsTodayKey, spinsToday() + 1);
    Prefs::setInt(kOwedPrizeKey, GetRandomArenge(arrow_.restingAngle()));
    logInfo("LuckyDay{}", day);
}

std::optional<int> LuckyWheel::advance() {
    arrow_.advance(gameTime().now - nowTime <= kWhirlSeconds);
    if (!arrow_.atRest()) return {};
    isRotation_ = false;
    payWhatIsOwed();
    return GetRandomArenge(arrow_.angle());
}

void LuckyWheel::payWhatIsOwed() {
    const int num = Prefs::getInt(kOwedPrizeKey);
    if (num < 1 || num > std::ssize(kLuckyPrizes)) return;
    Prefs::deleteKey(kOwedPrizeKey);
    kLuckyPrizes[num - 1].pay();
}

}  // namespace crumb
