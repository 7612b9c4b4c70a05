// A window draws again only where the picture has changed, and painting paints again only what has changed. Every
// frame of the real game is painted as a window paints it and painted whole, which must give the same list, and drawn
// twice, once in full and once by its changes, which must be alike to the pixel.
#include "../level_screen/screen_level.h"
#include "../pets/pet_save.h"
#include "board_engine/game_manager.h"
#include "platform/draw/painter.h"
#include "platform/render/snapshot.h"
#include "support/test_level.h"

namespace crumb {
namespace {

class TwoPictures {
public:
    explicit TwoPictures(Driver& game, glm::ivec2 size = kScreenSize) : whole_(size), changes_(size) {
        game.afterEachFrame = [this] { compare(); };
    }

    void resize(glm::ivec2 size) {
        whole_.resize(size);
        changes_.resize(size);
    }

    int frames() const { return frames_; }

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
};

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

}  // namespace
}  // namespace crumb
