// The rules of the lucky spin: what it costs today, how the arrow runs down, and what it pays where it stops.
#pragma once

#include <optional>

#include "map_scene/rewards/prize.h"
#include "platform/scene/lasting_service.h"

namespace crumb {

/// Preference key: the spins made on the day in "LuckyDay".
inline constexpr const char* kSpinsTodayKey = "DayIsLucky";

/// Clockwise from the left of twelve o'clock; prize number `num` is at `num` - 1.
inline constexpr std::array<Bundle, 8> kLuckyPrizes{{
    prize::coins(500),
    prize::area(1),
    prize::coins(1000),
    {prize::area(1), prize::row(1), prize::oneCell(1)},
    prize::row(1),
    prize::column(1),
    prize::oneCell(1),
    prize::refresh(1),
}};

/// The prize number, 1 to 8, under an arrow turned anticlockwise by so many degrees.
int GetRandomArenge(float arrowAngle);

/// The arrow of one spin: it whirls, jumps to a chosen angle, and from there always runs down the same way.
class SpinningArrow {
public:
    /// `jump` is in degrees clockwise, -180 to 179.
    explicit SpinningArrow(int jump = 0) : jump_(jump) {}

    /// As shown: anticlockwise.
    float angle() const { return angle_; }
    float restingAngle() const;
    bool atRest() const { return addSpeed == 0; }

    /// One frame. The first that is no longer `whirling` makes the jump.
    void advance(bool whirling);

private:
    int jump_;
    float angle_ = 0;
    float addSpeed = 30;    ///< Degrees a frame.
    float arengeSpeed = 0;  ///< Degrees clockwise so far.
    float startArenge = 0;  ///< Where the speed last dropped.
    bool isStop = false;
};

/// Outlives the map, so that a spin whose popup was hidden goes on when it is next shown. The prize is noted in the
/// save together with the payment: a game that is closed during the spin pays it first, one that is killed pays it in
/// its next run.
class LuckyWheel final : public LastingService<LuckyWheel> {
public:
    static constexpr const char* kTypeName = "LuckyWheel";

    /// Of the next spin.
    static int price();
    /// On a new day the count of spins starts again.
    void checkDay();

    bool isRotation() const { return isRotation_; }
    float arrowAngle() const { return arrow_.angle(); }

    /// Takes the price, which the caller has checked.
    void spin();
    /// One frame of a running spin. In its last, pays and returns the prize number.
    std::optional<int> advance();

protected:
    void setUp() override { payWhatIsOwed(); }
    void onApplicationQuit() override { payWhatIsOwed(); }

private:
    static void payWhatIsOwed();

    SpinningArrow arrow_;
    double nowTime = 0;  ///< When the spin began.
    bool isRotation_ = false;
};

inline LuckyWheel& luckyWheel() {
    return LuckyWheel::provide();
}

}  // namespace crumb
