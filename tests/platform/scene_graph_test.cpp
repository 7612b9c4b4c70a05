/*
 * Tests the life of nodes and components in a world that is stepped by hand through Stage, which
 * is used here under the name SceneGraph. Witness components record their calls in notes, and the
 * tests compare the order of those notes with what scenes, pools and mid-frame changes should
 * produce. A Ref turns false once its node is destroyed or given back to the pool, and several
 * tests use that to see what is gone.
 */
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/motion/tween.h"
#include "platform/scene/camera.h"
#include "platform/scene/pool.h"
#include "platform/scene/singleton.h"
#include "platform/stage.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneGraph = Stage;

TEST_F(SceneGraph, AllOfASceneIsCreatedBeforeAnyOfItStartsInTheOrderOfBuilding) {
    // Node a is made first, but b gets its component first, and the calls follow the order of the
    // components. The hidden node gets no call at all until it is switched on.
    world().addScene("first", [this](Node& scene) {
        Node& a = scene.addChild("a");
        scene.addChild("b").add<Witness>(notes);
        a.add<Witness>(notes);
        scene.addChild("hidden").hidden().add<Witness>(notes);
    });
    world().loadScene("first");
    EXPECT_THAT(taken(), IsEmpty());
    frames();
    EXPECT_THAT(taken(), ElementsAre("b.create", "b.enable", "a.create", "a.enable", "b.start", "a.start"));

    // Switching on creates and enables at once, within the call; the start waits for the next
    // frame.
    world().find("hidden")->setActive(true);
    EXPECT_THAT(taken(), ElementsAre("hidden.create", "hidden.enable"));
    frames();
    EXPECT_THAT(taken(), ElementsAre("hidden.start"));
}

TEST_F(SceneGraph, NodesMayBeMadeAndDestroyedInTheMiddleOfAFrame) {
    auto& first = addNode("first").add<Witness>(notes);
    auto& second = addNode("second").add<Witness>(notes);
    const Ref<Node> child = second.node().addChild("child");
    second.whenUpdated = [] { FAIL() << "updated after it was destroyed"; };
    // Changes the tree while it is being updated. The second node has started but must not get its
    // update, the new node is created at once and starts later, and the first destroys itself as
    // the last step of its own callback.
    first.whenUpdated = [&] {
        child->destroy();
        second.node().destroy();
        addNode("made").add<Witness>(notes);
        first.node().destroy();
    };
    // Throws away the notes from creating the two nodes.
    taken();
    frames(2);
    EXPECT_THAT(taken(), ElementsAre("first.start", "second.start", "second.disable", "second.destroy", "made.create",
                                     "made.enable", "first.disable", "first.destroy", "made.start"));
    EXPECT_FALSE(child);
    // Using a Ref whose node is gone throws instead of reaching into a dead node.
    EXPECT_THROW(child->setActive(true), std::logic_error);
    EXPECT_EQ(world().scene().children().size(), 1U);
}

TEST_F(SceneGraph, OnlyLastingNodesOutliveASceneAndAHeldLoadWaits) {
    world().addScene("empty", [](Node&) {});
    const Ref<Node> passing = addNode();
    const Ref<Node> lasting = addNode();
    lasting->surviveScenes();
    // Scene 0 is the one just added. While activation is held back, progress stops at 0.9 and the
    // old scene lives on, however many frames pass.
    SceneLoad& load = world().loadSceneAsync(0);
    load.allowActivation = false;
    frames(5);
    EXPECT_TRUE(passing);
    EXPECT_FLOAT_EQ(load.progress, 0.9F);

    load.allowActivation = true;
    frames();
    EXPECT_EQ(world().sceneName(), "empty");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);

    // An unknown scene does not throw here; its name is noted among the missing assets.
    world().loadScene("nowhere");
    EXPECT_THAT(missingAssets(), ElementsAre("scene \"nowhere\""));
}

TEST_F(SceneGraph, AMovedNodeKeepsItsPlaceInTheWorld) {
    Node& turned = addNode().at(10, 0).scaled(2);
    turned.angle = 90;
    Node& child = turned.addChild("child").at(1, 0);
    // The child's (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10,
    // 0).
    EXPECT_LT(glm::distance(child.position(), Vec3{10, 2, 0}), 1e-5);
    child.setParent(addNode().at(0, 4).scaled(4));
    // The world position must stay (10, 2). Seen from a parent at (0, 4) with scale 4, that is (10
    // / 4, -2 / 4), and the old world scale of 2 becomes 2 / 4.
    EXPECT_LT(glm::distance(child.localPosition, Vec3{2.5, -0.5, 0}), 1e-5);
    EXPECT_FLOAT_EQ(child.localScale.x, 0.5F);
}

TEST_F(SceneGraph, ALayerFindsItsCameraHoweverLateItComesOrWhenItIsSwitchedOn) {
    EXPECT_EQ(Camera::main(), nullptr);
    Node& hidden = addNode("board camera").hidden();
    const Camera& camera = hidden.add<Camera>(Layer::Main, 4);
    EXPECT_EQ(Camera::main(), nullptr);
    hidden.setActive(true);
    EXPECT_EQ(Camera::main(), &camera);
    hidden.setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    EXPECT_EQ(Camera::of(Layer::Backdrop), nullptr);
    Node* building = nullptr;
    addNode("late").addChild("holder", [&](Node& holder) {
        building = &holder;
        holder.add<Camera>(Layer::Backdrop);
        // Its components are held until the builder returns, yet drawing may ask already.
        EXPECT_NE(Camera::of(Layer::Backdrop), nullptr);
    });
    EXPECT_EQ(&Camera::of(Layer::Backdrop)->node(), building);
}

TEST_F(SceneGraph, AReusedNodeIsAStrangerToWhatKnewItBefore) {
    const Template crumb{"crumb", [](Node& node) { node.scaled(3); }};
    Pool& pool = Pool::named("Pieces");
    Node& used = pool.spawn(crumb);
    const Ref<Node> stale = used;
    // This tween and the delayed despawn below are both due after one second, but the node is
    // given back after 0.4, so both are still pending when it is used again.
    scaleTo(used, 0.F, 1).then([] { FAIL() << "the tween outlived its node's use"; });
    // As a piece's entry through the board's edge leaves it when the piece is taken before it is in.
    used.clipSize = {1, 1};
    used.clipCentre = {0, 5};
    pool.despawnAfter(used, 1);
    wait(0.4F);
    pool.despawn(used);
    // Giving a node back twice must not put it in the pool twice, or the two spawns below would
    // hand out the same node.
    pool.despawn(used);

    Node& again = pool.spawn(crumb, Vec3{1, 2, 0});
    EXPECT_EQ(&again, &used);
    EXPECT_NE(&pool.spawn(crumb), &used);
    // Long enough for the old tween and the old despawn to have come due; neither may touch the
    // new use.
    wait(2);
    // The address is the same as before, yet the old Ref must not take the new use for the one it
    // knew.
    EXPECT_FALSE(stale);
    EXPECT_TRUE(again.active());
    EXPECT_EQ(again.localScale.x, 3);
    EXPECT_EQ(again.position(), Vec3(1, 2, 0));
    EXPECT_EQ(again.clipSize, Vec2(0)) << "a clip left from its last use would hide it";
}

TEST_F(SceneGraph, SubscriptionsEndWithTheirOwnerOrFromInsideThemselves) {
    Event<int> event;
    Node& once = addNode();
    Node& gone = addNode();
    // The first handler removes itself and destroys the owner of the next one while the event is
    // being raised. The second handler must then be skipped in that same raise, and the third must
    // still be reached.
    event.subscribe(once, [&](int) {
        notes.emplace_back("once");
        event.unsubscribe(once);
        gone.destroy();
    });
    event.subscribe(gone, [&](int) { notes.emplace_back("gone"); });
    event.subscribe(addNode(), [&](int value) { notes.push_back(std::to_string(value)); });
    event.raise(1);
    event.raise(2);
    EXPECT_THAT(notes, ElementsAre("once", "1", "2"));
}

struct Service : Singleton<Service> {
    static constexpr const char* kTypeName = "Service";
};

TEST_F(SceneGraph, ASingletonIsFoundOrMadeOnceAndNeverAfterItsEnd) {
    Service* made = Service::Instance();
    EXPECT_EQ(made->node().name, "(singleton) Service");
    EXPECT_EQ(Service::Instance(), made);
    made->node().destroy();
    // Once destroyed, the singleton is not made anew. After the reset below, one that a test
    // placed itself is found and no second is made.
    EXPECT_EQ(Service::Instance(), nullptr);

    resetProcessState();
    const auto& placed = addNode().add<Service>();
    EXPECT_EQ(Service::Instance(), &placed);
}

}  // namespace
}  // namespace crumb
