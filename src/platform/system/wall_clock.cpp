/*
 * Tells the time and converts between Unix seconds and local calendar fields. WallClock's readings
 * all go through now(), so a time that has been set governs each of them and stands still until
 * set() or advance() moves it.
 */
#include "platform/system/wall_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/core/process_state.h"

namespace crumb {
namespace {

constexpr int kFirstYearOfTm = 1900;

struct SetTime {
    std::optional<double> unixSeconds;
};

}  // namespace

LocalTime LocalTime::fromUnixSeconds(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    if (localtime_r(&time, &parts) == nullptr) return {};
    // A tm_year of 124 and a tm_mon of 0 become January 2024. The weekday stays as it is, with
    // Sunday as 0.
    return {.year = parts.tm_year + kFirstYearOfTm,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .dayOfYear = parts.tm_yday + 1,
            .weekday = parts.tm_wday};
}

std::int64_t LocalTime::toUnixSeconds() const {
    std::tm parts{};
    parts.tm_year = year - kFirstYearOfTm;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // Lets mktime work out whether summer time applies.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

double WallClock::now() {
    if (const auto set = processWide<SetTime>().unixSeconds) return *set;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::unixSeconds() {
    // Rounds down before 1970 too: -0.5 gives -1, where the cast alone would give 0.
    return static_cast<std::int64_t>(std::floor(now()));
}

LocalTime WallClock::local() {
    return LocalTime::fromUnixSeconds(unixSeconds());
}

std::int64_t WallClock::localTicks() {
    using namespace std::chrono;
    const LocalTime time = local();
    // Local midnight on 1 January 1970 is 719,162 days on, which makes 621,355,968,000,000,000
    // ticks.
    const auto wholeDays = sys_days{year{time.year} / time.month / time.day} - sys_days{year{1} / 1 / 1};
    const seconds sinceYearOne = wholeDays + hours{time.hour} + minutes{time.minute} + seconds{time.second};
    return sinceYearOne.count() * 10'000'000;
}

void WallClock::set(double unixSeconds) {
    processWide<SetTime>().unixSeconds = unixSeconds;
}

void WallClock::advance(double seconds) {
    set(now() + seconds);
}

}  // namespace crumb
