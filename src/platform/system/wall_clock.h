// The one source of the date and the time of day. It follows the system's clock until it is set.
#pragma once

#include <cstdint>

namespace crumb {

/// A moment on the calendar of the player's time zone.
struct LocalTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1;  ///< 1 to 366
    int weekday = 4;    ///< 0 is Sunday

    static LocalTime fromUnixSeconds(std::int64_t seconds);
    /// Ignores `dayOfYear` and `weekday`; a day past the month's end counts on into the next.
    std::int64_t toUnixSeconds() const;
};

class WallClock {
public:
    /// Seconds since 1970 began in UTC, with their fraction.
    static double now();
    static std::int64_t unixSeconds();
    static LocalTime local();
    /// The local time in ten-millionths of a second since year 1 began.
    static std::int64_t localTicks();

    /// Parts the clock from the system's. From here on only advance() moves it, as each headless frame does.
    static void set(double unixSeconds);
    static void advance(double seconds);
};

}  // namespace crumb
