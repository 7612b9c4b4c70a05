/*
 * Listens for shared texts and answers each with a short note on the overlay. A note pops in,
 * waits, fades and removes itself, and a newer one takes its place at once.
 */
#include "scenes/services/share_note.h"

#include "platform/motion/tween.h"
#include "platform/share/share.h"
#include "scenes/kit/kit.h"

namespace crumb {
namespace {

constexpr float kShownSeconds = 2.5F;
constexpr float kFadeSeconds = 0.4F;

void showNote(Node& overlay, const std::string& subject) {
    if (Node* earlier = overlay.find("ShareNote")) earlier->destroy();
    Node& note = overlay.addChild("ShareNote").at(0, 250).ordered(300);
    kit::picture(note, "card", "ui/panel/card", {0, 0}, {400, 96});
    kit::icon(note, "icon", "ui/icon/tick", {-154, 0}, 48);
    kit::label(note, "subject", subject, {26, 18}, kit::plum(24, {300, 32}));
    kit::label(note, "text", "Copied! Paste it wherever you like.", {26, -16}, kit::plum(18, {300, 26}));
    note.add<kit::PopIn>();
    // The note is gone after 2.9 seconds of real time, even if the game is paused.
    fadeTo(note, 0, kFadeSeconds).delay(kShownSeconds).realTime().then([&note] { note.destroy(); });
}

}  // namespace

void addShareNote(Node& overlay) {
    // The overlay is named as the subscriber and also captured by reference, so the subscription
    // must not outlive it.
    textShared().subscribe(overlay, [&overlay](const std::string& subject) { showNote(overlay, subject); });
}

}  // namespace crumb
