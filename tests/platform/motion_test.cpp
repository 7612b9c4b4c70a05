/*
 * Checks how routines, tweens and animator clips move on with the frames of a test stage. Routines
 * and callbacks write words into shared notes, and a test steps some frames or seconds and
 * compares the words and their order. Taking the notes also empties them, so each such check sees
 * only what came since the last. The tests pin down when a wait ends, what becomes of a routine
 * whose owner is stopped, hidden or destroyed, which clock counts while the game is paused, and
 * where nodes end up.
 */
#include "platform/core/log.h"
#include "platform/draw/painter.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/stage.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Motion : public Stage {
protected:
    /// Notes when the routine's locals are destroyed.
    struct Farewell {
        Notes& notes;
        ~Farewell() { notes.emplace_back("unwound"); }
    };

    // The text is taken by value, which keeps it in the coroutine's own frame; a reference to the
    // caller's temporary would dangle once the routine is suspended.
    Routine noteAfter(Wait pause, std::string text) {
        co_await pause;
        notes.push_back(text);
    }

    Routine nested() {
        notes.emplace_back("begun");
        co_await noteAfter(seconds(0.2F), "inner");
        notes.emplace_back("outer");
    }

    // Calls `interrupt` from inside the running routine. An ended routine still runs on to its
    // next wait, so "went on" is noted, then its locals are destroyed, and "too far" never comes.
    Routine interrupted(std::function<void()> interrupt) {
        const Farewell farewell{notes};
        // A routine runs at once when started, so without this wait `interrupt` would run before
        // the caller had stored the handle that it may stop.
        co_await nextFrame();
        interrupt();
        notes.emplace_back("went on");
        co_await noteAfter(seconds(0.1F), "too far");
    }

    Component& host = addNode().add<Component>();
};

TEST_F(Motion, ARoutineRunsAtOnceAndAwaitsAnotherToTheFrame) {
    const RoutineHandle handle = host.start(nested());
    EXPECT_THAT(taken(), ElementsAre("begun"));
    // Eight frames are still short of the 0.2 seconds. In the ninth the inner routine ends and the
    // outer one goes on within the same frame.
    frames(8);
    EXPECT_THAT(taken(), IsEmpty());
    frames();
    EXPECT_THAT(taken(), ElementsAre("inner", "outer"));
    EXPECT_FALSE(handle.running());
}

TEST_F(Motion, AWaitOfZeroEndsInTheNextFrameEvenWhenBegunEarlyInThisOne) {
    auto& witness = addNode().add<Witness>(notes);
    witness.whenUpdated = [&] {
        // Starts the wait from within the update of the first frame, where a wait of no length
        // could wrongly end in that same frame.
        if (gameTime().frameCount == 1) host.start(noteAfter(nextFrame(), "woke"));
    };
    frames();
    // The witness shares the notes and may write its own, so only "woke" is looked for.
    EXPECT_THAT(taken(), testing::Not(testing::Contains("woke")));
    frames();
    EXPECT_THAT(taken(), ElementsAre("woke"));
}

TEST_F(Motion, RoutinesAndTweensOfOneFrameRunInTheOrderTheyFellDue) {
    // Started in the reverse of the order in which they fall due. The tween, at 0.105, lies
    // between the routines at 0.100 and 0.110, so running one kind wholly before the other would
    // fail.
    host.start(noteAfter(seconds(0.110F), "third"));
    fadeTo(host.node(), 0, 0.105F).then([this] { notes.emplace_back("second"); });
    host.start(noteAfter(seconds(0.100F), "first"));
    frames(5);
    EXPECT_THAT(notes, ElementsAre("first", "second", "third"));
}

TEST_F(Motion, ARoutineMayEndItselfInEveryWay) {
    RoutineHandle handle;
    // Stopped by its handle, with all routines of its component, by hiding its node, and by
    // destroying the node above it.
    const std::function<void(Component&)> ways[] = {
        [&](Component&) { handle.stop(); },
        [](Component& owner) { owner.stopRoutines(); },
        [](Component& owner) { owner.node().setActive(false); },
        [](Component& owner) { owner.node().parent()->destroy(); },
    };
    for (const auto& way : ways) {
        // The owner gets a parent of its own, so that the last way destroys just these two nodes
        // and not the rest of the stage.
        auto& owner = addNode().addChild("owner").add<Component>();
        handle = owner.start(interrupted([&] { way(owner); }));
        wait(1);
        EXPECT_THAT(taken(), ElementsAre("went on", "unwound"));
    }
}

TEST_F(Motion, HidingANodeEndsItsRoutinesForGoodButNotItsTweens) {
    host.start(interrupted([] {}));
    moveTo(host.node(), {4, 0, 0}, 0.2F);
    // The routine is unwound right here, without waiting for a frame.
    host.node().setActive(false);
    EXPECT_THAT(taken(), ElementsAre("unwound"));
    // On a hidden node a routine does not even begin: "begun" is missing from the notes checked
    // below.
    EXPECT_FALSE(host.start(nested()).running());
    host.node().setActive(true);
    wait(1);
    EXPECT_THAT(taken(), IsEmpty());
    // The move went through although the node was hidden after it began.
    EXPECT_EQ(host.node().position().x, 4);
}

TEST_F(Motion, OnlyRealTimeGoesOnWhilePaused) {
    wait(1);
    gameTime().scale = 0;
    // Frames go on while the game's time stands still, so the two clocks are now a second apart
    // and a wait measured on the wrong one would show.
    wait(1);
    host.start(noteAfter(seconds(0.2F), "game"));
    host.start(noteAfter(realSeconds(0.2F), "real"));
    fadeTo(host.node(), 0, 0.8F).realTime();
    scaleTo(host.node(), 2.F, 0.8F);
    wait(0.4F);
    EXPECT_THAT(taken(), ElementsAre("real"));
    // Half of the 0.8 seconds has passed in real time, so alpha is halfway from 1 to 0; the
    // scaling, on game time, has not begun to move.
    EXPECT_NEAR(host.node().alpha, 0.5, 1e-3);
    EXPECT_EQ(host.node().localScale.x, 1);
    gameTime().scale = 1;
    // The game's wait has its full 0.2 seconds still to go when time starts again.
    wait(0.2F);
    EXPECT_THAT(taken(), ElementsAre("game"));
}

TEST_F(Motion, TweensPassWhereTheyShould) {
    struct Case {
        const char* what;
        std::function<void(Node&)> begin;
        float after;
        Vec2 expected;
    };
    const std::vector<Vec3> arch{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    // Quadratic easing at half the time gives a quarter of the way, 2 of 8. After 3.2 rounds, back
    // and forth is 0.2 into its way down, 5 - 1 = 4, while starting again is 0.2 into its way up,
    // 1.
    const Case cases[] = {
        {"by speed",
         [](Node& n) {
             moveAtSpeed(n, {10, 0, 0}, 5);
         },
         1,
         {5, 0}},
        {"eased",
         [](Node& n) {
             moveTo(n, {8, 0, 0}, 2).ease(Ease::InQuad);
         },
         1,
         {2, 0}},
        {"through the middle of a path", [&](Node& n) { moveAlong(n, arch, 2); }, 1, {1, 1}},
        {"back and forth",
         [](Node& n) {
             moveTo(n, {0, 5, 0}, 1).loop(Loop::PingPong);
         },
         3.2F,
         {0, 4}},
        {"round again",
         [](Node& n) {
             moveTo(n, {0, 5, 0}, 1).loop(Loop::Restart);
         },
         3.2F,
         {0, 1}},
        {"a delayed one from where the first ended",
         [](Node& n) {
             moveTo(n, {4, 0, 0}, 1);
             // Takes its start when the delay is over, not when it is made: from (4, 0) it is
             // halfway to (4, 4) at 2 seconds.
             moveTo(n, {4, 4, 0}, 2).delay(1);
         },
         2,
         {4, 2}},
        {"two shakes",
         [](Node& n) {
             shake(n, {1, 0, 0}, 0.5F);
             // Begins while the first shake still has the node displaced, yet the node must come
             // to rest where it was before both.
             shake(n, {1, 0, 0}, 0.5F).delay(0.15F);
         },
         1,
         {0, 0}},
    };
    for (const Case& c : cases) {
        // The parent is shifted and scaled so that local and world positions differ; a tween that
        // mixed them up would miss its place.
        Node& node = addNode().at(7, 7).scaled(0.5F).addChild("moved");
        node.setPosition(Vec3{0});
        c.begin(node);
        wait(c.after);
        EXPECT_LT(glm::distance(Vec2{node.position()}, c.expected), 1e-3) << c.what;
    }
}

TEST_F(Motion, AnAnimatorFollowsItsParameterAndLeavesNothingOfTheClipBefore) {
    Node& ear = host.node().addChild("ear").at(0, 10);
    auto& animator = host.node().add<Animator>();
    animator.add(Clip{"idle", 1}.looped().angle("ear", {{0, 5}}))
        .add(Clip{"hop", 0.8F}
                 .move("ear", {{0, {0, 0}}, {1, {0, 20}, Ease::Linear}})
                 .cue(0.25F, [this] { notes.emplace_back("squeak"); })
                 .thenPlay("idle"))
        .when("anim_tag", 2, "hop")
        .play("idle");

    animator.setInteger("anim_tag", 2);
    wait(0.4F);
    // The same value again must not start the hop anew; otherwise the time below would be 0 and
    // the squeak would come twice.
    animator.setInteger("anim_tag", 2);
    Painter::paintWorld();
    EXPECT_NEAR(animator.normalizedTime(), 0.5, 1e-3);
    EXPECT_NEAR(ear.localPosition.y, 20, 1e-2);
    wait(1);
    Painter::paintWorld();
    EXPECT_EQ(animator.current(), "idle");
    // The hop has ended and idle moves nothing, so the ear must be back at its rest and not stay
    // where the hop left it.
    EXPECT_EQ(ear.localPosition.y, 10);
    EXPECT_EQ(ear.angle, 5);
    EXPECT_THAT(notes, ElementsAre("squeak"));

    // An unknown clip is noted as a missing asset, and the test goes on.
    animator.play("fly");
    EXPECT_THAT(missingAssets(), ElementsAre("clip \"fly\""));
}

}  // namespace
}  // namespace crumb
