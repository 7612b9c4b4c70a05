/*
 * Two cards come from one helper, but they live differently. The notice of a damaged save is built
 * when it is needed, then fades and destroys itself. The notice of unsaved progress is built once,
 * hidden, and a watcher beside it switches it on and off by asking Prefs for its write error. Both
 * sit on the interface layer with a high order, so that they lie over the scenes.
 */
#include "scenes/save_notice.h"

#include "platform/motion/tween.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "scenes/kit/kit.h"

namespace crumb {
namespace {

constexpr float kShownSeconds = 12;
constexpr int kAboveEverything = 10000;

// Place and scale are both multiplied by kUnitsPerPoint, so callers and the card's own children
// can measure in points. The text gets the card's size less 40 by 28: a card of 440 by 120 leaves
// it 400 by 92.
Node& addCard(Node& parent, const char* name, Vec2 at, Vec2 size, const std::string& text) {
    Node& notice = parent.addChild(name);
    notice.layer = Layer::Interface;
    notice.at(at * kUnitsPerPoint).scaled(kUnitsPerPoint).ordered(kAboveEverything);
    kit::picture(notice, "card", "ui/panel/card", {0, 0}, size);
    kit::label(notice, "text", text, {0, 2}, kit::plum(18, size - Vec2{40, 28}));
    return notice;
}

std::string damageText(const Prefs::SetAside& damaged) {
    const std::string keptAs = damaged.file.filename();
    if (damaged.valuesKept) {
        return "Your saved game was not in the shape this game writes, so what could be read of it was copied into a "
               "new one. The old file is kept in the data folder as " +
               keptAs + ".";
    }
    return "Your saved game could not be read, so a new one begins. The old file is kept in the data folder as " +
           keptAs + ".";
}

/// Looks at every frame, since a write is tried at every frame's end.
class UnsavedWatch final : public Component {
public:
    // The watcher belongs on the card's parent. Switching the card off then leaves the watcher's
    // own node active, and it can bring the card back.
    explicit UnsavedWatch(Node& card) : card_(card) {}

private:
    void onUpdate() override {
        const bool failing = !Prefs::writeError().empty();
        // The card is touched only when the state changes, not at every look.
        if (card_->activeSelf() != failing) card_->setActive(failing);
    }

    Ref<Node> card_;
};

}  // namespace

void showSaveNotice(const Prefs::SetAside& damaged) {
    Node& notice = addCard(world().lasting(), "SaveNotice", {0, 320}, {440, 120}, damageText(damaged));
    // The wait runs in real time, so a paused game does not hold the card up: 12 seconds of
    // waiting and half a second of fading. The last step refers to the card itself, so nothing
    // else should destroy the card before then without ending the fade too.
    fadeTo(notice, 0, 0.5F).delay(kShownSeconds).realTime().then([&notice] { notice.destroy(); });
}

void addUnsavedNotice(Node& lasting) {
    Node& watch = lasting.addChild("UnsavedWatch");
    watch.layer = Layer::Interface;
    // Over the characters above the board, and between the side buttons of the map.
    Node& card = addCard(watch, "UnsavedNotice", {0, 246}, {360, 92},
                         "Your progress is not being saved, perhaps because the disk is full. The game keeps trying.");
    // Hidden until the watcher's first look finds an error.
    card.setActive(false);
    watch.add<UnsavedWatch>(card);
}

}  // namespace crumb
