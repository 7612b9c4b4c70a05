/*
 * Feeds presses, moves and releases at screen points and checks which colliders, buttons and
 * scroll views answer, and in what order things are painted. A stroke steps the frames itself, so
 * its effects can be read as soon as it returns. Buttons and Witness components write to the same
 * notes, which the tests empty between strokes.
 */
#include "platform/draw/image.h"
#include "platform/draw/painter.h"
#include "platform/stage.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"

namespace crumb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touch : public Stage {
protected:
    /// Through points counted from the middle of the screen, one a frame.
    static void stroke(const std::vector<Vec2>& points) {
        // The press comes before the first frame and the release gets a frame of its own, so a
        // stroke of three points takes four frames.
        input().feedPress(kScreenSize / 2.F + points.front());
        for (const Vec2 point : points) {
            input().feedMove(kScreenSize / 2.F + point);
            frames();
        }
        input().feedRelease(kScreenSize / 2.F + points.back());
        frames();
    }

    // The handler keeps its own copy of the name and notes it when the button is tapped.
    Button& addButton(Node& parent, const std::string& name) {
        return parent.addChild(name).add<Button>(Vec2{60}, Handler{name, [this, name] { notes.push_back(name); }});
    }

    // Set up after the Stage constructor has reset the world, so it belongs to the fresh scene.
    Node& ui = addInterface(world().scene());
};

TEST_F(Touch, CollidersOfTheMainCameraGetTheFourPointerCalls) {
    addNode("camera").at(100, 0).add<Camera>(Layer::Main, 20.F);
    for (const auto& [name, x] : {std::pair{"a", 100.F}, {"b", 104.F}}) {
        Node& piece = addNode(name).at(x, 0).scaled(4);
        piece.add<Collider>();
        piece.add<Witness>(notes);
    }
    frames();
    taken();
    // The finger moves but ends on the piece it pressed, so this is still a tap.
    stroke({{0, 0}, {30, 0}});
    EXPECT_THAT(taken(), ElementsAre("a.down", "a.up", "a.tap"));
    // The finger ends on b: b is entered, the release goes to a, which was pressed, and there is
    // no tap.
    stroke({{0, 0}, {50, 0}, {80, 0}});
    EXPECT_THAT(taken(), ElementsAre("a.down", "b.enter", "a.up"));

    const auto hit = rayCast(Camera::main()->screenPointToRay(kScreenSize / 2.F + Vec2{80, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->node().name, "b");
}

// The popup is ordered above the rest, so its shield takes a touch meant for "play", while its own
// button still works. findTappable must agree with what a real touch would reach.
TEST_F(Touch, AShieldSwallowsWhatIsBehindIt) {
    Node& popup = ui.addChild("popup").ordered(1);
    popup.add<Shield>();
    addButton(popup, "close").node().at(100, 0);
    addButton(ui, "play");
    stroke({{0, 0}});
    stroke({{100, 0}});
    EXPECT_THAT(taken(), ElementsAre("close"));
    EXPECT_EQ(Button::findTappable("play"), nullptr);

    popup.setActive(false);
    EXPECT_NE(Button::findTappable("play"), nullptr);
    stroke({{0, 0}});
    EXPECT_THAT(taken(), ElementsAre("play"));
}

TEST_F(Touch, ADragOnAButtonScrollsGlidesAndStopsAtTheEnd) {
    auto& view = ui.addChild("view").add<ScrollView>(Vec2{200, 300});
    view.content = view.node().addChild("content");
    // The offset runs down to -250, where scrolling has to stop.
    view.minOffset = -250;
    addButton(*view.content, "level");

    // A slip of 3 is still a tap; the drag of 80 below scrolls and must not press the button.
    stroke({{0, 0}, {0, -3}});
    EXPECT_THAT(taken(), ElementsAre("level"));
    stroke({{0, 0}, {0, -40}, {0, -80}});
    EXPECT_THAT(taken(), IsEmpty());
    // More than the finger travelled, so the content glides on after the release.
    EXPECT_LT(view.offset(), -80);
    wait(2);
    EXPECT_EQ(view.offset(), -250);
    EXPECT_EQ(Button::findTappable("level"), nullptr) << "it has left the window";

    input().feedWheel(kScreenSize / 2.F, -1);
    wait(2);
    // One step of the wheel moves the content back by about 140.
    EXPECT_NEAR(view.offset(), -110, 10);
}

TEST_F(Touch, ThePictureIsSortedByCameraOrderDepthAndTree) {
    // The red channel carries the place expected in the painting order, so the list must come out
    // as 1 to 5. A 0 marks a box that must not be painted.
    const auto box = [](Node& node, float shade) { node.add<ColorBox>(Vec2{1}, Color{.r = shade}); };
    // Painted last despite its order of -9, because the interface comes after the world whatever
    // the order.
    box(ui.addChild("interface").ordered(-9), 5);
    // The child's own -1 does not pull it below the others, as its parent is lifted by 2.
    box(addNode("lifted").ordered(2).addChild("child").ordered(-1), 4);
    Node& near = addNode("near");
    // Made before "earlier" and "later" but painted after them: depth counts before the place in
    // the tree.
    near.localPosition.z = -1;
    box(near, 3);
    box(addNode("earlier"), 1);
    box(addNode("later"), 2);
    box(addNode("off the screen").at(5, 0), 0);
    box(addNode().hidden(), 0);

    std::vector<float> shades;
    for (const DrawItem& item : Painter::paintWorld()) shades.push_back(std::get<RectDraw>(item.shape).color.r);
    EXPECT_THAT(shades, ElementsAre(1, 2, 3, 4, 5));
}

}  // namespace
}  // namespace crumb
