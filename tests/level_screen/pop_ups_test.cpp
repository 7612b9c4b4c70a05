/*
 * Checks the small timed components of the level screen by putting them on nodes in an otherwise
 * empty scene and reading the nodes after set waits. The game loop moves them, so a test adds its
 * subject, lets time pass and looks just before and just after a change is due. The scene is
 * loaded when the first subject is added, and later subjects of the same test join it.
 */
#include "level_screen/effects/pop_ups.h"

#include "level_screen/effects/fps.h"
#include "level_screen/effects/lifetimes.h"
#include "level_screen/effects/set_render_queue.h"
#include "support/played_game.h"

namespace crumb {
namespace {

class PopUps : public testing::Test {
protected:
    Node& add(const Builder& build) {
        // Loading again would replace the scene and with it the subjects added before, so it is
        // done once.
        if (!game.started()) game.loadScene([](Node&) {});
        return world().scene().addChild("subject", build);
    }

    PlayedGame game;
};

// The two scores start 0.2 seconds apart. At 0.6 seconds both show; at 0.8 the first is past its
// 0.7 while the second has lived 0.6; at 1.0 the second is gone as well.
TEST_F(PopUps, EveryScoreRisesOnItsOwnCopyForSevenTenthsOfASecond) {
    Node& level = add([](Node& node) { node.at(0, -3); });
    Node& pattern = level.addChild("scoreHUD").at(4, 8);
    pattern.add<Label>();
    auto& hud = pattern.add<HUDPopUp>();
    const auto shownScores = [&level] {
        // A label counts as shown when its scale is above zero, which leaves out the pattern that
        // the copies are made from.
        std::vector<std::string> texts;
        for (const Label* label : level.getAll<Label>()) {
            if (label->node().localScale.x > 0) texts.push_back(label->text);
        }
        return texts;
    };

    hud.display(10);
    game.wait(0.2F);
    hud.display(20);
    game.wait(0.4F);
    EXPECT_THAT(shownScores(), testing::ElementsAre("+10", "+20"));
    EXPECT_FLOAT_EQ(level.child("score").position().x, 4);
    EXPECT_GT(level.child("score").position().y, 6);
    EXPECT_EQ(level.child("score").alpha, 1) << "it shows fully until it goes";
    game.wait(0.2F);
    EXPECT_THAT(shownScores(), testing::ElementsAre("+20"));
    game.wait(0.2F);
    EXPECT_THAT(shownScores(), testing::IsEmpty());
}

// The node is authored at scale 2, and that is the size it settles at. It is hidden at first,
// swells to about 3, one and a half times its size, and is back at zero within 1.7 seconds.
TEST_F(PopUps, ComboOvershootsSettlesAndVanishes) {
    Node& label = add([](Node& node) {
        node.scaled(2).add<Label>();
        node.add<ComboPopUp>();
    });
    game.step();
    EXPECT_EQ(label.localScale.x, 0);

    auto& popUp = *label.get<ComboPopUp>();
    popUp.start(popUp.displayCombo(4));
    game.wait(0.48F);
    EXPECT_EQ(label.get<Label>()->text, "Combo\n4");
    EXPECT_NEAR(label.localScale.x, 3, 0.05);
    game.wait(0.8F);
    EXPECT_NEAR(label.localScale.x, 2, 0.01);
    game.wait(0.4F);
    EXPECT_EQ(label.localScale.x, 0);
}

TEST_F(PopUps, DestoryMeTakesZeroForThreeSeconds) {
    // The first row is a delay left at zero, which stands for 3 seconds; the second is taken as
    // given. Each node is looked at 0.1 seconds before and after its time.
    for (const auto& [setting, seconds] : {std::pair{0.F, 3.F}, {1.5F, 1.5F}}) {
        const Ref<Node> node = add([delay = setting](Node& subject) { subject.add<DestoryMe>(delay); });
        game.wait(seconds - 0.1F);
        EXPECT_TRUE(node) << setting;
        game.wait(0.2F);
        EXPECT_FALSE(node) << setting;
    }
}

// Half a second in, the scale is 1 of 2, so growing takes about a second. The fade goes to the
// colour of the image and not to the alpha of the node, which would make the particle child fade
// too.
TEST_F(PopUps, ScaleMeGrowsThenRisesAndFadesOnlyItsOwnPicture) {
    Node& node = add([](Node& subject) {
        subject.scaled(2).add<Image>();
        subject.add<ScaleMe>().particle = subject.addChild("particle").hidden();
    });
    game.wait(0.5F);
    EXPECT_NEAR(node.localScale.x, 1, 0.1F) << "it grows evenly";
    EXPECT_FALSE(node.child("particle").active());

    game.wait(3.1F);
    EXPECT_FLOAT_EQ(node.localScale.x, 2);
    EXPECT_FLOAT_EQ(node.position().y, 1);
    EXPECT_EQ(node.get<Image>()->color.a, 0);
    EXPECT_TRUE(node.child("particle").active());
    EXPECT_EQ(node.alpha, 1);
}

// A queue of 3005 becomes sorting order 5 on the node with an image; the same component leaves the
// node without one at 0.
TEST_F(PopUps, RenderQueueMovesOnlyANodeThatDraws) {
    const Node& bare = add([](Node& node) { node.add<SetRenderQueue>(3005); });
    const Node& picture = add([](Node& node) {
        node.add<Image>();
        node.add<SetRenderQueue>(3005);
    });
    game.step();
    EXPECT_EQ(bare.sortingOrder, 0);
    EXPECT_EQ(picture.sortingOrder, 5);
}

TEST_F(PopUps, FpsCountsRealFramesWhileTheGameIsPaused) {
    Node& node = add([](Node& subject) { subject.add<Fps>().fps = subject.add<Label>(); });
    // With the time scale at zero only real time moves on, so a counter based on game time would
    // not get its reading.
    gameTime().scale = 0;
    game.wait(1.2F);
    EXPECT_EQ(node.get<Label>()->text, "45.0");
}

}  // namespace
}  // namespace crumb
