/*
 * Plays the curved map from the title screen onwards and checks which chunks are loaded, where
 * touches land and how panels open. The fixture brings the game to the map at a chosen frontier
 * level; the tests then drag, touch or wait, and read the outcome from the node tree and the
 * player data. Loaded chunks are found by node name and compared with the camera's place along the
 * road.
 */
#include "map_scene/curved_map/chunks.h"
#include "map_scene/curved_map/steering.h"
#include "platform/draw/image.h"
#include "platform/draw/painter.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "player_data/game_data_manager.h"
#include "scenes/curved_map/road.h"
#include "support/played_game.h"

namespace crumb {
namespace {

// Construction leaves the game on the map with no reward popup in the way, so a test can touch the
// world at once.
class CurvedMap : public PlayedGame {
public:
    explicit CurvedMap(int frontier) {
        // The saved number is one below the frontier: frontier 1 saves 0, frontier 271 saves 270.
        // It has to be saved before the map opens.
        Prefs::setInt("global_item_level_num", frontier - 1);
        loadScene("Title");
        tap("startButtonClick");
        until("Maps");
        wait(1);
        if (shown("Reward")) tap("CLoseLayer");
        wait(1);
    }

    // The numbers come out ascending and without duplicates. pull() relies on that when it takes
    // front() and back() as the two ends.
    static std::vector<int> chunks() {
        std::vector<int> loaded;
        for (int chunk = 1; chunk <= kChunkCount; ++chunk) {
            if (world().find("Maps")->find("Map" + std::to_string(chunk) + "(Clone)")) loaded.push_back(chunk);
        }
        return loaded;
    }

    // The road runs towards negative z, so the sign is turned to compare the camera with
    // road::chunkStart.
    static float cameraAlong() { return -Camera::main()->node().position().z; }

    /// One stroke, checking in every frame that the loaded chunks fill the view.
    void pull(float points) {
        // Starting half a stroke off centres the drag on y 400: a pull of 480 runs from 160 to
        // 640, a pull of -500 from 650 to 150.
        Vec2 finger{240, 400 - points / 2};
        input().feedPress(finger);
        // The shares add up to 1, so the finger covers exactly `points`. The leading 0 is a frame
        // in which it rests.
        for (const float share : {0.F, 0.08F, 0.1F, 0.11F, 0.12F, 0.13F, 0.125F, 0.12F, 0.115F, 0.1F}) {
            input().feedMove(finger += Vec2{0, points * share});
            step();
            const auto loaded = chunks();
            // Holds only if no number is skipped: chunks 5 and 6 give 2 for two entries, while 5
            // and 7 would give 3.
            ASSERT_EQ(loaded.back() - loaded.front() + 1, std::ssize(loaded));
            ASSERT_LE(road::chunkStart(loaded.front()), cameraAlong() + road::kLens.seenFrom);
            // The start of the chunk after the last one is where the loaded road ends, so it may
            // not lie nearer than the far edge of the view.
            ASSERT_GE(road::chunkStart(loaded.back() + 1), cameraAlong() + road::kLens.seenUntil);
        }
        input().feedRelease(finger);
        step();
    }

    void touchLevel(int level) {
        touch(placeOf(world().find("Maps")->findDescendant(std::to_string(level))->child("button1")));
    }
};

TEST(CurvedMap, OpensAtTheFrontierWithItsTwoChunks) {
    // Each pair is a frontier and the first of its two chunks. 23 and 24 lie on either side of a
    // switch, as do 195 and 196; 271 keeps the last pair.
    for (const auto& [frontier, first] :
         {std::pair{1, 1}, {23, 1}, {24, 2}, {100, 5}, {195, 11}, {196, 12}, {271, 12}}) {
        SCOPED_TRACE(frontier);
        CurvedMap map{frontier};
        EXPECT_THAT(map.chunks(), testing::ElementsAre(first, first + 1));
        const Node& marked = *world().find("Maps")->findDescendant(std::to_string(std::min(frontier, kLevelCount)));
        EXPECT_TRUE(marked.child("Particle System 1").active());
        map.touchLevel(std::min(frontier, kLevelCount));
        map.until("PanelPlay");
        EXPECT_EQ(playerData().getLevelNumber(), std::min(frontier, kLevelCount));
    }
}

// The absolute scale keeps the size positive for a mirrored node.
Rect drawnArea(const Node& node) {
    const Transform screen = Placement::from(node).screen;
    const Vec2 size = node.get<Image>()->shownSize() * glm::abs(Vec2{screen.scale});
    return Rect::around(Vec2{screen.apply(Vec3{0})}, size);
}

// Where the road turns away, the next level's button stands right above the frontier's.
TEST(CurvedMap, TheAvatarStandsBesideItsButtonClearOfTheNextOne) {
    for (const int frontier : {1, 23, 100, 196, 197, 250}) {
        SCOPED_TRACE(frontier);
        CurvedMap map{frontier};
        const Node& buttons = *world().find("Maps");
        const Rect avatar =
            drawnArea(buttons.findDescendant(std::to_string(frontier))->child("Particle System 1/avatar"));
        const Rect next = drawnArea(buttons.findDescendant(std::to_string(frontier + 1))->child("button0"));
        EXPECT_FALSE(avatar.overlaps(next));
    }
}

TEST(CurvedMap, ADragAlongTheWholeWorldAndBackShowsNoGapAndOpensNothing) {
    CurvedMap map{271};
    const auto pullUntil = [&map](float points, int level) {
        // The camera rests kFrontierDepth short of the level it looks at.
        const float end = road::placeOfLevel(level) - road::kFrontierDepth;
        // A failed ASSERT in pull() returns from that stroke alone, so the loop has to look for
        // failures itself. The cap of 400 ends the loop if the camera never arrives. With 500
        // points, three strokes move the finger 500 + 500 - 350 = 650 points.
        for (int stroke = 0; stroke < 400 && map.cameraAlong() != end && !testing::Test::HasFailure(); ++stroke) {
            // Turning round now and then meets each hook from both sides.
            map.pull(stroke % 3 == 2 ? -0.7F * points : points);
        }
        EXPECT_EQ(map.cameraAlong(), end);
    };
    pullUntil(500, 1);
    pullUntil(-500, kLevelCount);
    EXPECT_FALSE(map.shown("PanelPlay"));
}

TEST(CurvedMap, ATouchOpensTheOpenLevelThatIsDrawnThereNearOrFar) {
    CurvedMap map{12};
    map.touchLevel(13);
    map.wait(1);
    EXPECT_FALSE(map.shown("PanelPlay")) << "level 13 is locked";

    // A positive pull goes back towards level 1, so the open levels are touched at different
    // distances from the camera.
    map.pull(480);
    for (int level = 5; level <= 12; ++level) {
        map.touchLevel(level);
        map.until("PanelPlay");
        EXPECT_EQ(playerData().getLevelNumber(), level);
        map.tap("CLoseLayer");
        map.wait(1);
        EXPECT_FALSE(map.shown("PanelPlay")) << "the touch on the popup went through to the world";
    }
}

TEST(CurvedMap, TheCoinButtonOffersAVideoAndALevelNeedsALife) {
    CurvedMap map{1};
    map.touch(map.placeOf(*world().find("coin button")));
    map.tap("closePanelAds");
    map.wait(1);
    // The lives are used up only now, after the map has opened, so the level touch must lead to
    // PanelHeart.
    for (int life = 0; life < kMaxLives; ++life) playerData().decrHeartNum();
    map.touchLevel(1);
    map.until("PanelHeart");
    EXPECT_FALSE(map.shown("PanelPlay"));
}

TEST(CurvedMap, TheBackKeyClosesTheVideoOfferAndStaysOnTheMap) {
    CurvedMap map{1};
    const std::function<void()> byTouch = [&map] { map.touch(map.placeOf(*world().find("coin button"))); };
    // A braced list in a range-for needs elements of one type, hence the std::function around
    // showPanelAds.
    for (const std::function<void()>& open : {byTouch, std::function<void()>{BendRaycast::showPanelAds}}) {
        open();
        map.until("PanelEarnmoves");
        map.back();
        map.wait(1);
        EXPECT_FALSE(map.shown("PanelEarnmoves"));
        ASSERT_EQ(world().sceneName(), "LevelScene");
    }
}

TEST(CurvedMap, APanelThatIsAskedForMovesInHalfASecondLater) {
    CurvedMap map{1};
    Node& panel = world().scene().addChild("panel");
    auto& animator = panel.add<Animator>().add(Clip{"playMoveIn", 1}.move("", {{0, {0, 700}}, {1, {0, 0}}}));
    auto& taps = map.the<BendRaycast>();
    // Clears the record, so that a "panel_up" found below was played by this panel.
    Audio::forgetPlayed();
    taps.start(taps.showThis(panel));
    // The two waits, ending at 0.4 and 0.6 seconds, enclose the half second. The clip lasts a
    // second and is still running at the later look.
    map.wait(0.4F);
    EXPECT_FALSE(animator.isPlaying());
    map.wait(0.2F);
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_THAT(Audio::played(), testing::Contains("panel_up"));
}

TEST(CurvedMap, TheBendEasesToItsTargetAndEndsWithTheScene) {
    CurvedMap map{1};
    map.the<curverSetter>().BendToRightCurve();
    map.step(10);
    EXPECT_NEAR(globalVector("_Offset").y, road::kBend.y - 0.4, 1e-4);
    map.loadScene("map");
    // The bend is a global value that is not tied to a node, so a scene change has to reset it.
    EXPECT_EQ(globalVector("_Offset"), glm::vec4{0});
}

}  // namespace
}  // namespace crumb
