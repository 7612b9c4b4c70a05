// A window draws again only where the picture has changed, and painting paints again only what has changed. Every
// frame of the real game is painted as a window paints it and painted whole, which must give the same list, and drawn
// twice, once in full and once by its changes, which must be alike to the pixel.
#include "../level_screen/screen_level.h"
#include "../pets/pet_save.h"
#include "board_engine/game_manager.h"
#include "platform/draw/painter.h"
#include "platform/input/input.h"
#include "platform/render/snapshot.h"
#include "playtest/bot/bot.h"
#include "playtest/level_play.h"
#include "support/test_level.h"

namespace crumb {
namespace {

class TwoPictures {
public:
    /// `atRest`: frames are left out as the window leaves them out: untouched, after a painted one, the one that it
    /// sleeps through when that picture rested, or else one that only poses.
    explicit TwoPictures(Driver& game, glm::ivec2 size = kScreenSize, bool atRest = false)
        : whole_(size), changes_(size) {
        game.afterEachFrame = [this, atRest] {
            const bool leftOut = atRest && input().idle() && painted_ && (resting_ || Painter::onlyPosesChanged());
            painted_ = !leftOut;
            if (leftOut) {
                ++leftOut_;
            } else {
                compare();
                resting_ = input().idle() && Painter::restingAfterPicture();
            }
            if (afterEachFrame) afterEachFrame(painted_);
        };
    }
    /// Told whether the frame was painted.
    std::function<void(bool)> afterEachFrame;

    void resize(glm::ivec2 size) {
        whole_.resize(size);
        changes_.resize(size);
    }

    int frames() const { return frames_; }
    int leftOut() const { return leftOut_; }

private:
    void compare() {
        Picture picture = Painter::paintPicture();
        const DrawList whole = Painter::paintAfresh();
        ++frames_;
        if (picture.list != whole && !failed_) {
            failed_ = true;
            ADD_FAILURE() << "frame " << frames_ << ": painting what changed gives another list than painting it all";
        }
        whole_.draw(whole);
        changes_.drawChanges(std::move(picture));
        if (whole_ == changes_ || failed_) return;
        failed_ = true;
        const auto kept = std::filesystem::path{testing::TempDir()} / "drawn_changes";
        whole_.save(kept / "whole.png");
        changes_.save(kept / "changes.png");
        ADD_FAILURE() << "frame " << frames_ << " differs; both pictures are in " << kept;
    }

    Snapshot whole_;
    Snapshot changes_;
    int frames_ = 0;
    bool failed_ = false;
    bool painted_ = false;
    bool resting_ = false;
    int leftOut_ = 0;
};

/// Where every piece on the board is.
std::vector<Vec3> placesOfPieces() {
    std::vector<Vec3> places;
    for (const Board* cell : gm().board) {
        if (cell->piece() && cell->piece()->thisPiece) places.push_back(cell->piece()->thisPiece->position());
    }
    return places;
}

TEST(DrawnChanges, TheStartMenuAndAPopupOverTheMapAtTwoSizes) {
    PlayedGame game;
    TwoPictures pictures{game};
    game.loadScene("LoadScene");
    game.wait(8);
    pictures.resize({720, 1200});
    game.wait(2);
    game.tap("PlayButton");
    game.wait(2);
    pictures.resize({600, 800});
    game.loadScene("map");
    game.wait(3);
    game.tap("1");
    game.until("PanelPlay");
    game.wait(2);
    EXPECT_GT(pictures.frames(), 700);
}

TEST(DrawnChanges, ASwapACascadeWithSpecialsAndABooster) {
    const std::string threeRows = "? ? ? ? ? ? ? ? ? / ? ? ? ? ? ? ? ? ? / ? ? ? ? ? ? ? ? ?";
    TestLevel level{threeRows + " / ? ? ? ? ? ? ? ? ? / b- b y b| y* ? ? ? ? / " + threeRows + " / ? ? ? ? @ @ ? ? ?",
                    {.refill = true, .search = true, .colours = 5}};
    TwoPictures pictures{level};
    level.play({2, 4}, {3, 4});
    level.play({4, 0}, {5, 0});
    level.script("drag property_nine 4 4\nwait 1\nsettle");
    // Long enough for a hint.
    level.wait(8);
    EXPECT_GT(pictures.frames(), 200);
}

TEST(DrawnChanges, ALevelAtRestAPetsSkillsAndThePausePopupOverTheLevel) {
    ScreenLevel game;
    // Two moves when the level opens, and a new board once enough pieces are matched.
    savePet(10, 5);
    TwoPictures pictures{game};
    game.enter(ScreenLevel::asking(5000));
    // The goals come in and the skill plays; then the level waits for a move, as the figures swing and a hint shows.
    game.wait(4);
    const int before = pictures.frames();
    game.wait(10);
    EXPECT_GE(pictures.frames() - before, 449);
    gm().matchCount.fill(1000);
    game.wait(6);
    game.script("tap showPausePanel\nwait 2\ntap hidePausePanel\nwait 2");
}

// While only figures swing and breathe, every other frame is left out; a frame in which a piece moves never is; and
// what is painted is still painted right.
TEST(DrawnChanges, AtRestEveryOtherFrameIsLeftOutButNoneInWhichAPieceMoves) {
    struct Screen {
        std::string name;
        std::function<void(PlayedGame&)> open;
    };
    skipTutorials();
    const std::vector<Screen> screens{
        {"the start menu", [](PlayedGame& game) { game.loadScene("LoadScene"); }},
        {"the map", [](PlayedGame& game) { game.loadScene("map"); }},
        {"a level with a baker, animals and bread guys", [](PlayedGame& game) { openLevelScene(game, 33); }},
        {"a level on hexagons", [](PlayedGame& game) { openLevelScene(game, 46); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        PlayedGame game;
        TwoPictures pictures{game, kScreenSize, true};
        screen.open(game);
        game.wait(6);
        const int before = pictures.leftOut();
        game.step(180);
        EXPECT_GE(pictures.leftOut() - before, 85);
    }

    const std::string threeRows = "? ? ? ? ? ? ? ? ? / ? ? ? ? ? ? ? ? ? / ? ? ? ? ? ? ? ? ?";
    TestLevel level{threeRows + " / ? ? ? ? ? ? ? ? ? / b- b y b| y* ? ? ? ? / " + threeRows,
                    {.refill = true, .colours = 5}};
    TwoPictures pictures{level, kScreenSize, true};
    level.wait(2);
    std::vector<Vec3> shown = placesOfPieces();
    std::vector<Vec3> before = shown;
    int moved = 0;
    pictures.afterEachFrame = [&](bool painted) {
        const std::vector<Vec3> now = placesOfPieces();
        if (!painted && now != shown) ADD_FAILURE() << "a frame in which pieces moved was left out";
        if (painted) shown = now;
        moved += std::exchange(before, now) != now;
    };
    level.swap({2, 4}, {3, 4});
    do {
        level.step();
    } while (!isBoardReady());
    EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace crumb
