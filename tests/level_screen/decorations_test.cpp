/*
 * Checks small visual components on their own: the two blood bars, the goal icons and the screen
 * anchor. Apart from a check of the icon names, the tests build a tiny scene in a callback instead
 * of loading a level. They then set the component's public fields and step the game so that it can
 * react. Results are read from nodes, draw items or the log.
 */
#include <set>

#include "level_screen/characters/anchor_multi_resolution.h"
#include "level_screen/characters/blood_bar.h"
#include "level_screen/characters/top_target_anim.h"
#include "platform/draw/painter.h"
#include "platform/scene/camera.h"
#include "scenes/kit/goal_icons.h"
#include "support/logged.h"
#include "support/played_game.h"

namespace crumb {
namespace {

TEST(BloodBars, TheBossBarShowsItsCountsEvenWhenHitBeforeItAppears) {
    PlayedGame game;
    game.loadScene([](Node& scene) {
        // The bar starts hidden so that its counts can be set and setBoolBarStatus() called before
        // it has ever been active. What it was told then must still be there when it appears.
        Node& bar = scene.addChild("bar").hidden();
        bar.add<Slider>(bar.add<Image>());
        bar.add<BloodBar1>().blood_label = bar.add<Label>();
    });
    Node& node = *world().find("bar");
    auto& bar = *node.get<BloodBar1>();
    bar.current_count = "40";
    bar.total_count = "120";
    bar.setBoolBarStatus();
    node.setActive(true);
    game.step();

    EXPECT_EQ(bar.blood_label->text, "40/120");
    // 40 of 120 is a third.
    EXPECT_NEAR(node.get<Image>()->fill, 1. / 3, 1e-5);
}

TEST(BloodBars, ThePlainBarKeepsItsFillInsideTheGroove) {
    PlayedGame game;
    game.loadScene([](Node& scene) {
        scene.addChild("camera").add<Camera>();
        scene.addChild("bar").add<BloodBar>().positionX = 100;
    });
    // The groove starts at 100 and is 80 wide, so 0.25 ends at 100 + 80 * 0.25 = 120. A value of 7
    // is held to 1 and ends at 180, and -1 is held to 0 and ends at 100.
    for (const auto& [value, right] : {std::pair{0.25F, 120.F}, {7.F, 180.F}, {-1.F, 100.F}}) {
        PlayedGame::the<BloodBar>().bloodValue = value;
        EXPECT_EQ(std::get<RectDraw>(Painter::paintWorld().at(1).shape).rect.max, Vec2(right, 800));
    }
}

TEST(GoalIcons, AllExistAndNoneIsFoundInAnother) {
    const PlayedGame game;
    for (const std::string_view sprite : kGoalIconSprites) {
        EXPECT_TRUE(hasSprite(sprite)) << sprite;
        // Each name must match once, namely itself. A second match means that it is listed twice
        // or is part of a longer name, and a search by name could then pick the wrong icon.
        EXPECT_THAT(kGoalIconSprites, testing::Contains(testing::Truly([sprite](std::string_view other) {
                                          return other.find(sprite) != std::string_view::npos;
                                      })).Times(1));
    }
}

TEST(GoalIcons, OnlyGemsBlinkAndAPauseEndsIt) {
    PlayedGame game;
    game.loadScene([](Node& scene) {
        for (const int number : {1, 20}) {
            Node& icon = scene.addChild(std::to_string(number));
            icon.add<Image>(goalIconSprite(number));
            icon.add<TopTargetAnim>();
        }
    });
    const auto spritesSeen = [&game](std::string_view icon) {
        std::set<std::string> seen;
        // Runs long enough for a blinking icon to show both of its sprites; the set drops the
        // repeats.
        for (int frame = 0; frame < 200; ++frame) {
            game.step();
            seen.insert(world().find(icon)->get<Image>()->spriteName());
        }
        return seen;
    };

    EXPECT_THAT(spritesSeen("1"), testing::ElementsAre("board/goals/gem blue", "board/goals/gem blue 1"));
    EXPECT_THAT(spritesSeen("20"), testing::SizeIs(1));
    // A time scale just below 1 is enough to end the blinking, and it does not start again when
    // the scale returns to 1.
    gameTime().scale = 0.9F;
    game.wait(5);
    gameTime().scale = 1;
    EXPECT_THAT(spritesSeen("1"), testing::ElementsAre("board/goals/gem blue"));
}

TEST(ScreenAnchor, InsetsCountInwardsFromTheChosenCorner) {
    using enum AnchorMultiResolution::ScreenAnchor;
    // The camera shows 5 units up and down, so 10 units cover 1920 pixels and an inset of 20
    // pixels is 0.10417. Half the width is 5 * 1080 / 1920 = 2.8125, and less 10 pixels, or
    // 0.05208, that gives 2.76042. From the centre the insets count right and up.
    const std::vector<std::pair<AnchorMultiResolution::ScreenAnchor, Vec2>> cases{
        {TopRight, {2.76042, 4.89583}}, {BottomLeft, {-2.76042, -4.89583}}, {Center, {0.05208, 0.10417}}};
    PlayedGame game;
    game.loadScene([](Node& scene) { scene.addChild("camera").at(10, 20).add<Camera>(Layer::Main, 5.F); });
    for (const auto& [corner, fromCamera] : cases) {
        auto& anchor = world().scene().addChild("pinned").add<AnchorMultiResolution>();
        anchor.anchor = corner;
        anchor.pixelInsetX = 10;
        anchor.pixelInsetY = 20;
        anchor.xTransform = 1;
        anchor.screenX = 1080;
        anchor.screenY = 1920;
        game.step();
        // 11 is the camera's x of 10 plus the xTransform of 1.
        EXPECT_NEAR(anchor.node().position().x, 11 + fromCamera.x, 1e-4);
        EXPECT_NEAR(anchor.node().position().y, 20 + fromCamera.y, 1e-4);
    }
}

TEST(ScreenAnchor, ThroughALensKeepsToItsOwnCamera) {
    PlayedGame game;
    // The lens makes the main camera a perspective one, which the anchor reports in the log.
    game.loadScene(
        [](Node& scene) { scene.addChild("camera").at(10, 20).add<Camera>(Layer::Main, 5.F).lens.emplace(); });
    const Logged log;
    Node& camera = world().scene().addChild("its own").at(-3, 0);
    auto& anchor = world().scene().addChild("pinned").add<AnchorMultiResolution>();
    anchor.anchor = AnchorMultiResolution::ScreenAnchor::TopCenter;
    anchor.mainCamera = camera;
    anchor.orthoSize = 2;
    game.step();
    EXPECT_THAT(log.text(), testing::HasSubstr("Camera is not set to orthographic!"));
    // The place comes from the anchor's own camera node at {-3, 0} and its orthoSize of 2, so the
    // top centre is {-3, 2}. The main camera at {10, 20} plays no part.
    EXPECT_NEAR(anchor.node().position().x, -3, 1e-4);
    EXPECT_NEAR(anchor.node().position().y, 2, 1e-4);
}

}  // namespace
}  // namespace crumb
