/*
 * Runs the headless game on a fixed clock, feeds it script text and reads back what is on screen.
 * Construction sets the clock, the calls after it act on the one running world, and destruction
 * fails the test if an asset was missing.
 */
#include "support/played_game.h"

#include <sstream>

#include "board_engine/turn.h"
#include "platform/core/log.h"
#include "platform/draw/label.h"
#include "platform/draw/painter.h"
#include "playtest/script.h"

namespace crumb {
namespace {

// A turn taken out of order is a fault of the game, and the tests fail on it.
const bool kTurnFaultsThrow = (setTurnFaultsThrow(true), true);

}  // namespace

PlayedGame::PlayedGame(DriverOptions options) : Driver(std::move(options)) {
    WallClock::set(static_cast<double>(kStart.toUnixSeconds()));
}

PlayedGame::~PlayedGame() {
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

nlohmann::json PlayedGame::script(const std::string& lines) {
    std::istringstream in{lines};
    std::stringstream out;
    runScript(*this, in, out);
    // Stays null when nothing is printed; otherwise each printed line must be JSON.
    nlohmann::json last;
    for (std::string line; std::getline(out, line);) last = nlohmann::json::parse(line);
    return last;
}

void PlayedGame::expectDimsGradually(std::string_view popup) {
    const Node& shield = shown(popup)->child("shield");
    EXPECT_LT(shield.alpha, 0.5F) << popup;
    wait(0.3F);
    EXPECT_EQ(shield.alpha, 1) << popup;
}

std::string PlayedGame::textOf(std::string_view nodeName) {
    Node* node = shown(nodeName);
    // A node that is not shown and one without a label end in the same exception.
    const Label* label = node != nullptr ? node->getInChildren<Label>() : nullptr;
    if (label == nullptr) throw std::runtime_error(fmt::format("no label shows under \"{}\"", nodeName));
    return label->text;
}

bool PlayedGame::showsText(std::string_view words) {
    // Text placed off the screen does not count, nor do words split between two draw items.
    return std::ranges::any_of(Painter::paintWorld(), [words](const DrawItem& item) {
        const auto* text = std::get_if<TextDraw>(&item.shape);
        return text != nullptr && kWholeScreen.contains(text->at) && text->text.find(words) != std::string::npos;
    });
}

}  // namespace crumb
