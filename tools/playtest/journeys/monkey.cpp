#include "playtest/journeys/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "board_engine/game_manager.h"
#include "level_screen/boosters/booster_table.h"
#include "platform/ads/ad_stage.h"
#include "platform/draw/label.h"
#include "platform/draw/painter.h"
#include "platform/input/input.h"
#include "platform/render/snapshot.h"
#include "platform/scene/world.h"
#include "platform/system/wall_clock.h"
#include "platform/widgets/button.h"
#include "playtest/bot/choice.h"
#include "playtest/journeys/wayfinding.h"
#include "playtest/level_play.h"

namespace crumb {
namespace {

constexpr int kAnticsPerGlance = 4;
constexpr int kGlancesPerPicture = 100;

bool isAtTheBoard() {
    return isLevelOpen() && !Commondata::pause && !hasLevelEnded();
}

/// The board's buttons stay while the level ends, and the faults hide there too.
bool isInALevel() {
    return isLevelOpen() && gm().gameState() != GameState::GameOver;
}

/// The lose panel's "-1" is the price of a loss, not a count; and names of games and friends are a server's to choose.
bool showsNegativeNumber(const Node& node) {
    static constexpr std::array kNotCounts = std::to_array<std::string_view>({"cost", "gameTitle", "appName", "Name"});
    const bool isCount = std::ranges::find(kNotCounts, node.name) == kNotCounts.end();
    const Label* label = node.active() && isCount ? node.get<Label>() : nullptr;
    if (!label) return false;
    const std::size_t digit = label->text.find_first_of("0123456789");
    return digit != std::string::npos && digit > 0 && label->text[digit - 1] == '-';
}

}  // namespace

Monkey::Monkey(Driver& game, std::uint64_t seed, Footprints& footprints)
    : game_(game), random_(seed), footprints_(footprints) {}

void Monkey::act() {
    game_.start();
    ++footprints_.scenes[world().sceneName()];
    (this->*chooseAntic())();
    hesitate();
    if (random_.range(0, kAnticsPerGlance) == 0) glance();
}

void Monkey::liftFinger() {
    if (!input().pointerHeld()) return;
    input().feedRelease(input().pointer());
    game_.step();
}

Monkey::Antic Monkey::chooseAntic() {
    struct Liking {
        Antic antic;
        int inMenus;
        int atTheBoard;
    };
    // Each column adds up to 100.
    static constexpr std::array<Liking, 19> kLikings{{
        {&Monkey::tapButton, 55, 4},     {&Monkey::hammerButton, 8, 1},  {&Monkey::touchAnywhere, 7, 4},
        {&Monkey::dragAnywhere, 8, 3},   {&Monkey::holdOn, 3, 3},        {&Monkey::turnWheel, 2, 0},
        {&Monkey::pressBack, 6, 1},      {&Monkey::minimise, 2, 1},      {&Monkey::moveClock, 2, 1},
        {&Monkey::sitStill, 4, 0},       {&Monkey::kill, 1, 1},          {&Monkey::makeGoodSwap, 0, 46},
        {&Monkey::playOn, 0, 4},         {&Monkey::makeAnySwap, 0, 12},  {&Monkey::tapTwoCells, 0, 6},
        {&Monkey::dragBooster, 0, 6},    {&Monkey::pauseAndLeave, 1, 1}, {&Monkey::pauseAndResume, 1, 3},
        {&Monkey::makeSecondSwap, 0, 3},
    }};
    const auto share = isAtTheBoard() ? &Liking::atTheBoard : &Liking::inMenus;
    int roll = random_.range(0, 100);
    return std::ranges::find_if(kLikings, [&](const Liking& liking) { return (roll -= liking.*share) < 0; })->antic;
}

/// Often not at all, since most faults hide in the frames between a press and its result.
void Monkey::hesitate() {
    static constexpr std::array kLongestFrames{1, 1, 4, 12, 30, 30, 60, 120};
    game_.step(random_.range(0, random_.pick(kLongestFrames)));
}

void Monkey::glance() {
    world().root().forEach([this](const Node& node) {
        if (node.find("shield")) footprints_.popups[node.name] += node.active() ? 1 : 0;
        if (const auto* button = dynamic_cast<Button*>(node.collider())) footprints_.buttons[button->onTap.name];
        if (showsNegativeNumber(node)) {
            throw std::runtime_error(fmt::format("the label {} shows \"{}\"", node.name, node.get<Label>()->text));
        }
    });
    // Nothing else draws without a window.
    const DrawList picture = Painter::paintWorld();
    if (random_.range(0, kGlancesPerPicture) == 0) Snapshot{}.draw(picture);
}

/// The less tried of two, which leads into the corners of the game.
std::optional<Vec2> Monkey::chooseButton() {
    const std::vector<Button*> buttons = tappableButtons();
    if (buttons.empty()) return std::nullopt;
    const auto taps = [this](const Button* button) -> int& { return footprints_.buttons[button->onTap.name]; };
    const auto tried = [this](const Button* button) -> int& { return tried_[button->onTap.name]; };
    const Button* one = random_.pick(buttons);
    const Button* other = random_.pick(buttons);
    const Button* chosen = tried(other) < tried(one) && random_.range(0, 2) == 0 ? other : one;
    ++tried(chosen);
    ++taps(chosen);
    return chosen->screenCentre();
}

Vec2 Monkey::anywhere() {
    return {random_.between(0, kScreenSize.x), random_.between(0, kScreenSize.y)};
}

Vec2 Monkey::anyCell() {
    return placeOfCell(random_.pick(gm().board)->arrayRef);
}

void Monkey::tapButton() {
    liftFinger();
    if (const auto place = chooseButton()) game_.touch(*place);
    if (adStage().act() == AdStage::Act::Video && random_.range(0, 2) == 0) sitStill();
}

void Monkey::hammerButton() {
    const auto place = chooseButton();
    for (int left = random_.range(2, 5); place && left > 0; --left) game_.touch(*place);
}

void Monkey::touchAnywhere() {
    game_.touch(anywhere());
}

void Monkey::dragAnywhere() {
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    game_.drag(from, to, random_.range(1, 12));
}

/// The finger stays down through whatever comes next.
void Monkey::holdOn() {
    input().feedPress(chooseButton().value_or(anywhere()));
    game_.step();
    if (random_.range(0, 2) == 0) input().feedMove(anywhere());
    game_.step();
}

void Monkey::turnWheel() {
    const Vec2 place = anywhere();
    input().feedWheel(place, random_.between(-20, 20));
    game_.step();
}

void Monkey::pressBack() {
    game_.back();
}

void Monkey::minimise() {
    game_.setPaused(true);
    hesitate();
    if (random_.range(0, 2) == 0) moveClock();
    game_.setPaused(false);
}

/// By up to a minute, a life, a day or a year; now and then backwards.
void Monkey::moveClock() {
    static constexpr std::array kLongestSeconds{60, 700, 700, 90'000, 90'000, 90'000, 32'000'000};
    const int jump = random_.range(0, random_.pick(kLongestSeconds));
    WallClock::advance(random_.range(0, 6) == 0 ? -jump : jump);
}

/// Long enough to see a video or a spin to its end.
void Monkey::sitStill() {
    for (int left = random_.range(1, 10); left > 0; --left) {
        game_.wait(1);
        glance();
    }
}

void Monkey::makeGoodSwap() {
    liftFinger();
    if (!isLevelOpen() || !isBoardReady() || obeyTutorial(game_)) return;
    if (const auto swap = chooseSwap()) dragPiece(game_, swap->from, swap->to);
}

/// A spell of patience, without which few levels would ever end.
void Monkey::playOn() {
    liftFinger();
    for (int left = random_.range(0, 120); left > 0 && isAtTheBoard(); --left) {
        makeGoodSwap();
        game_.wait(0.5F);
    }
}

void Monkey::makeAnySwap() {
    const Vec2 from = anyCell();
    game_.drag(from, from + Vec2{random_.between(-70, 70), random_.between(-70, 70)}, random_.range(1, 4));
}

void Monkey::tapTwoCells() {
    const auto swap = isBoardReady() ? chooseSwap() : std::nullopt;
    const Vec2 first = swap ? placeOfCell(swap->from) : anyCell();
    const Vec2 second = swap ? placeOfCell(swap->to) : anyCell();
    game_.touch(first);
    if (random_.range(0, 4) != 0) game_.touch(second);
}

/// Through the pause panel, which may also be reached while the level is ending.
void Monkey::pauseAndLeave() {
    if (!isInALevel() || !tapAnyOf(game_, {"showPausePanel"})) return;
    hesitate();
    // Leaving asks first.
    if (!tapAnyOf(game_, {"ExitButton"})) return;
    hesitate();
    tapAnyOf(game_, {"ExitGame"});
}

void Monkey::pauseAndResume() {
    if (!isInALevel() || !tapAnyOf(game_, {"showPausePanel"})) return;
    if (random_.range(0, 2) == 0) minimise();
    hesitate();
    tapAnyOf(game_, {"hidePausePanel"});
}

/// A second swap while the first still falls, fires or is swapped back.
void Monkey::makeSecondSwap() {
    makeGoodSwap();
    game_.step(random_.range(0, 20));
    if (isLevelOpen()) makeAnySwap();
}

/// Between two frames, as a frame's changes are saved whole: in the middle of whatever the game is doing.
void Monkey::kill() {
    liftFinger();
    if (relaunch_) relaunch_();
}

void Monkey::dragBooster() {
    const Button* button = Button::findTappable(random_.pick(kBoosters).buttonName);
    if (button) game_.drag(button->screenCentre(), anyCell(), 3);
}

}  // namespace crumb
