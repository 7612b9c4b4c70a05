/*
 * Checks the scrolling level map: where it opens, which buttons exist, what they show and where
 * the marker stands. Tests save a frontier, load the map and look at the nodes, or scroll it by
 * wheel and drag. Buttons belong to slices that are built as they come near, so a level's button
 * can be looked up only once its slice exists.
 */
#include "map_scene/level_map/button_sprite.h"
#include "map_scene/level_map/map_move_event.h"
#include "map_scene/level_map/title_path.h"
#include "map_test_support.h"
#include "platform/draw/image.h"
#include "platform/draw/painter.h"
#include "platform/input/input.h"
#include "platform/widgets/button.h"

namespace crumb {
namespace {

using testing::EndsWith;

// The results are dereferenced unchecked, so the level's slice must already be built.
ButtonSprite& buttonOf(int level) {
    return *world().find("buttons")->findDescendant(std::to_string(level))->get<ButtonSprite>();
}

/// How far the marker is from its place by a level's button.
float markerDistanceTo(int level) {
    // Levels count from 1 and the path from 0, so level 1 stands at path[0], shifted by kHover.
    const auto& marker = PlayedGame::the<TitlePath>();
    return glm::distance(Vec2{marker.node().localPosition}, marker.path[level - 1] + TitlePath::kHover);
}

Rect drawnArea(const Image& image) {
    const Transform screen = Placement::from(image.node()).screen;
    // The image's own offset is taken through the node's transform too, so the area follows what
    // is drawn and not the node's origin.
    return Rect::around(Vec2{screen.apply(Vec3{image.offset, 0})}, image.shownSize() * glm::abs(Vec2{screen.scale}));
}

TEST(LevelMap, OpensOnTheFrontierAndBuildsOnlyWhatIsNear) {
    for (const int frontier : {1, 30, 31, 135, 270, 271}) {
        SCOPED_TRACE(frontier);
        PlayedGame game;
        presetFrontier(frontier);
        game.script("scene map\nwait 0.2");
        // A frontier beyond the last level has no button, so the map focuses on the last one.
        const int focus = std::min(frontier, kLevelCount);
        EXPECT_TRUE(Button::findTappable(std::to_string(focus)));
        // The marker bobs, so it is only required to be within 6 units of its place.
        EXPECT_LT(markerDistanceTo(focus), 6);
        EXPECT_LE(world().findAll<ButtonSprite>().size(), 45U);
    }
}

// It stood on the frontier's button, covering its number, and where the trail turns, on the next one too.
TEST(LevelMap, TheMarkerStandsBesideItsButtonClearOfEveryButton) {
    for (const int frontier : {1, 3, 13, 23, 30, 31, 60, 100, 135, 196, 197, 250, 270}) {
        SCOPED_TRACE(frontier);
        PlayedGame game;
        presetFrontier(frontier);
        game.loadScene("map");
        const Image& marker = *PlayedGame::the<TitlePath>().node().get<Image>();
        const Vec2 own = buttonOf(frontier).node().get<Button>()->screenCentre();
        // Up and down as it bobs.
        for (int look = 0; look < 8; ++look) {
            const Rect avatar = drawnArea(marker);
            EXPECT_LT(glm::distance(avatar.centre(), own), 110) << "at look " << look;
            EXPECT_TRUE(avatar.min.x >= 0 && avatar.max.x <= kScreenSize.x) << "at look " << look;
            for (const ButtonSprite* button : world().findAll<ButtonSprite>()) {
                const auto& touch = *button->node().get<Button>();
                // Compares with the area that takes the touch, not with the button's picture.
                const Rect area = Rect::around(touch.screenCentre(), touch.size);
                EXPECT_FALSE(avatar.overlaps(area)) << "level " << button->thisLevelNum << " at look " << look;
            }
            game.wait(0.2F);
        }
    }
}

TEST(LevelMap, TheWheelReachesEveryLevel) {
    PlayedGame game;
    game.loadScene("map");
    for (int level = 1; level <= kLevelCount; ++level) {
        game.waitFor(
            "level " + std::to_string(level),
            [level] {
                if (Button::findTappable(std::to_string(level))) return true;
                input().feedWheel({240, 400}, 1);
                return false;
            },
            1);
    }
    // Slices that were scrolled past are kept, so at the end the buttons of all levels exist
    // together.
    EXPECT_EQ(world().findAll<ButtonSprite>().size(), kLevelCount);
}

TEST(LevelMap, ADragGlidesOnUnlessAPopupIsOpen) {
    PlayedGame game;
    game.script("scene map\ntap openPanelShow");
    const auto& view = *PlayedGame::the<MapMoveEvent>().ScrollViewContent;
    const float start = view.offset();
    game.drag({12, 400}, {12, 200});
    // With a popup open the map may not move at all, hence the exact comparison.
    EXPECT_EQ(view.offset(), start);

    game.script("back\nwait 0.1");
    game.drag({12, 400}, {12, 200});
    // Taken right after the release, to tell the drag from the glide: the finger's 200 points must
    // move the map by more than 100, and the glide by more than 50 again.
    const float released = view.offset();
    game.wait(0.5F);
    EXPECT_LT(released, start - 100);
    EXPECT_LT(view.offset(), released - 50);
}

TEST(LevelMap, ButtonsShowProgressAndFollowItWhenSynced) {
    PlayedGame game;
    presetFrontier(2);
    // Gives level 1 two stars, so its second star is full and its third empty.
    Prefs::setString("global_item_level_infos", "[[2,500,1]]");
    game.script("scene map\nwait 0.1");
    const auto& stars = *buttonOf(1).node().getInChildren<ScoreStarFromMemory>();
    EXPECT_EQ(stars.stars_2->sprite, stars.fullStar);
    EXPECT_EQ(stars.stars_3->sprite, stars.emptyStar);
    EXPECT_THAT(buttonOf(1).bg->spriteName(), EndsWith("passed"));
    EXPECT_THAT(buttonOf(2).bg->spriteName(), EndsWith("current"));
    EXPECT_THAT(buttonOf(3).bg->spriteName(), EndsWith("locked"));
    EXPECT_FALSE(buttonOf(3).label->live() || buttonOf(3).star1->active());

    // Level 2 counts as passed with this, which moves the frontier from 2 to 3. SyncButton() then
    // has to bring the existing buttons up to date without loading the map again.
    playerData().setLevelNum(2);
    for (auto* button : world().findAll<ButtonSprite>()) button->SyncButton();
    EXPECT_FALSE(buttonOf(2).currentShine->active());
    EXPECT_TRUE(buttonOf(3).currentShine->active() && buttonOf(3).label->live());
}

TEST(LevelMap, ALockedLevelOpensOnlyInTestMode) {
    for (const bool testMode : {false, true}) {
        PlayedGame game;
        settings().testMode = testMode;
        game.script("scene map\ntap 3\nwait 1");
        EXPECT_EQ(Driver::shown("PanelPlay") != nullptr, testMode);
        // 0 means that no level was chosen. In a new game only level 1 is open, so 3 is locked.
        EXPECT_EQ(playerData().getLevelNumber(), testMode ? 3 : 0);
    }
}

TEST(LevelMap, TheMarkerWalksOnAfterAWinUnlessAGuideIsDue) {
    // At 5 and 11 a guide is due, so the marker stands at the frontier from the start. At 271
    // there is no further level to walk to, while at 270 it walks from 269.
    for (const auto& [frontier, walks] :
         {std::pair{4, true}, {5, false}, {10, true}, {11, false}, {270, true}, {271, false}}) {
        SCOPED_TRACE(frontier);
        PlayedGame game;
        presetFrontier(frontier);
        Prefs::setInt("MathThree_Level_Name", frontier);
        // Asks the map for the walk, as after a win.
        Commondata::isMoved = true;
        game.loadScene("map");
        const int standsAt = std::min(frontier, kLevelCount);
        EXPECT_LT(markerDistanceTo(walks ? standsAt - 1 : standsAt), 6);
        game.wait(1.6F);
        EXPECT_LT(markerDistanceTo(standsAt), 6);
        // The flag is used up even where no walk took place, so the next visit doesn't start one.
        EXPECT_FALSE(Commondata::isMoved);
    }
}

TEST(LevelMap, ASliceIsReleasedWithItsLastHookAndCanBeBuiltAgain) {
    PlayedGame game;
    game.script("scene map\nwait 0.1");
    auto& slice = *PlayedGame::the<MapMoveEvent>().ImageSet.front();
    // Opening the map has already shown one hook of this slice. The count goes from 1 to 2 here,
    // then to 1, where the image stays, and to 0, where image and buttons are released.
    slice.OnChildsVisible();
    slice.OnChildsInVisible();
    EXPECT_TRUE(slice.imageTemp);
    slice.OnChildsInVisible();
    EXPECT_FALSE(slice.imageTemp || slice.buttonsTemp);
    slice.FirstSetImage();
    // A tap that opens the popup shows that the rebuilt buttons work, not just that they exist.
    game.script("tap 1\nuntil PanelPlay");
}

}  // namespace

}  // namespace crumb
