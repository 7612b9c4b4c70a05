/*
 * Casts rays through a bent world and checks that they hit where things are drawn, up to 500 units
 * away.
 */
#include "platform/input/bent_ray.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace crumb {
namespace {

TEST(BentRay, FindsWhatIsDrawnUnderTheFingerAndReachesFiveHundredUnits) {
    resetProcessState();
    world().scene().addChild("camera").add<Camera>();
    Node& target = world().scene().addChild("target");
    target.add<Collider>(Vec2{2});
    // At depth 200 this bend draws everything 40 units lower than it is.
    const WorldBend bend{.offset = {0, -10, 0}, .distance = 100};
    // -10 times (200 / 100) squared is -40, so a target at height 40 is drawn at about 0, in the
    // path of the default ray.
    target.localPosition = {0, 40, 200.5F};

    EXPECT_TRUE(BentRayCast({}, bend));
    EXPECT_FALSE(BentRayCast({}, {}));
    EXPECT_FALSE(BentRayCast({.origin = {0, 40, 0}}, bend));

    target.localPosition = {0, 0, 499};
    EXPECT_TRUE(BentRayCast({}, {}));
    target.localPosition.z = 501;
    EXPECT_FALSE(BentRayCast({}, {}));
}

}  // namespace
}  // namespace crumb
