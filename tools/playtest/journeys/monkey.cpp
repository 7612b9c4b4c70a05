#include "playtest/journeys/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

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
#include "platform/widgets/scroll_view.h"
#include "playtest/bot/choice.h"
#include "playtest/journeys/wayfinding.h"
#include "playtest/level_play.h"

namespace crumb {
namespace {

constexpr int kAnticsPerGlance = 4;
constexpr int kGlancesPerPicture = 100;
/// One level in this many is minimised in its first second, which may be before it has started.
constexpr int kLevelsMinimisedEarly = 3;
constexpr int kFramesASecond = 45;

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
    runFrames(random_.range(0, random_.pick(kLongestFrames)));
}

void Monkey::runFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        game_.step();
        watchForANewLevel();
    }
}

void Monkey::watchForANewLevel() {
    if (!isLevelOpen()) return;
    if (const Ref<Component> level{static_cast<Component&>(gm())}; level != levelSeen_) {
        levelSeen_ = level;
        minimiseInFrame_.reset();
        if (random_.range(0, kLevelsMinimisedEarly) == 0)
            minimiseInFrame_ = gameTime().frameCount + random_.range(0, kFramesASecond);
    }
    if (minimiseInFrame_ && gameTime().frameCount >= *minimiseInFrame_) {
        minimiseInFrame_.reset();
        ++footprints_.earlyMinimises;
        minimise();
    }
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

// Which leads into the corners of the game. Of those never tapped, the one seen least comes first: it may not show
// again for a long time.
const Button* Monkey::chooseButton() {
    const std::vector<Button*> buttons = tappableButtons();
    if (buttons.empty()) return nullptr;
    for (const Button* button : buttons) ++seen_[button->onTap.name];
    const auto tried = [this](const Button* button) { return tried_[button->onTap.name]; };
    const auto seen = [this](const Button* button) { return seen_[button->onTap.name]; };
    std::vector<Button*> untried;
    std::ranges::copy_if(buttons, std::back_inserter(untried),
                         [&](const Button* button) { return tried(button) == 0; });
    // And mostly what stays before what leaves.
    const bool staying = std::ranges::any_of(untried, [](const Button* button) { return !closesSomething(button); });
    if (staying && random_.range(0, 3) != 0) std::erase_if(untried, closesSomething);
    if (!untried.empty() && random_.range(0, 8) != 0) {
        const int least = seen(*std::ranges::min_element(untried, {}, seen));
        std::erase_if(untried, [&](const Button* button) { return seen(button) > least; });
        return random_.pick(untried);
    }
    const Button* one = random_.pick(buttons);
    const Button* other = random_.pick(buttons);
    return tried(other) < tried(one) && random_.range(0, 2) == 0 ? other : one;
}

void Monkey::touch(Vec2 place) {
    const auto* button = dynamic_cast<const Button*>(Input::colliderAt(place));
    if (button && button->interactable) {
        ++tried_[button->onTap.name];
        ++footprints_.buttons[button->onTap.name];
    }
    game_.touch(place);
}

bool Monkey::tapFirstOf(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const Button* button = Button::findTappable(name)) {
            touch(button->screenCentre());
            return true;
        }
    }
    return false;
}

Vec2 Monkey::anywhere() {
    return {random_.between(0, kScreenSize.x), random_.between(0, kScreenSize.y)};
}

Vec2 Monkey::anyCell() {
    return placeOfCell(random_.pick(gm().board)->arrayRef);
}

void Monkey::tapButton() {
    liftFinger();
    const Button* button = chooseButton();
    // What a list holds below its fold is found by scrolling, once the rest has been tried.
    if (button && tried_[button->onTap.name] > 0 && random_.range(0, 2) == 0 && scrollAList()) return;
    if (button) touch(button->screenCentre());
    if (adStage().act() == AdStage::Act::Video && random_.range(0, 2) == 0) sitStill();
}

void Monkey::hammerButton() {
    const Button* button = chooseButton();
    const Vec2 place = button ? button->screenCentre() : Vec2{};
    for (int left = random_.range(2, 5); button && left > 0; --left) touch(place);
}

void Monkey::touchAnywhere() {
    touch(anywhere());
}

/// Half of them along a list that shows.
void Monkey::dragAnywhere() {
    if (random_.range(0, 2) == 0 && scrollAList()) return;
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    game_.drag(from, to, random_.range(1, 12));
}

bool Monkey::scrollAList() {
    const std::vector<ScrollView*> lists = world().findAll<ScrollView>();
    if (lists.empty()) return false;
    const ScrollView& list = *random_.pick(lists);
    // A touch scrolls the list that it lands in, which its middle may not be: a gap between rows, or a popup over it.
    const auto landsIn = [&list](Vec2 point) {
        const Collider* under = Input::colliderAt(point);
        return under && under->node().getInParents<ScrollView>() == &list;
    };
    const Vec2 middle = list.screenCentre();
    for (int tries = 0; tries < 8; ++tries) {
        const Vec2 from = middle + Vec2{random_.between(-150, 150), random_.between(-150, 150)};
        if (!landsIn(from)) continue;
        const Vec2 along = list.axis == ScrollView::Axis::Vertical ? Vec2{0, 1} : Vec2{1, 0};
        game_.drag(from, from + along * random_.between(-400, 400), random_.range(1, 12));
        return true;
    }
    return false;
}

/// The finger stays down through whatever comes next.
void Monkey::holdOn() {
    const Button* button = chooseButton();
    input().feedPress(button ? button->screenCentre() : anywhere());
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
    if (!isLevelOpen() || !isBoardReady() || tapFirstOf({"ShowNextGuide"}) || obeyTutorial(game_)) return;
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
    touch(first);
    if (random_.range(0, 4) != 0) touch(second);
}

/// Through the pause panel, which may also be reached while the level is ending.
void Monkey::pauseAndLeave() {
    if (!isInALevel() || !tapFirstOf({"showPausePanel"})) return;
    hesitate();
    // Leaving asks first.
    if (!tapFirstOf({"ExitButton"})) return;
    hesitate();
    tapFirstOf({"ExitGame"});
}

void Monkey::pauseAndResume() {
    if (!isInALevel() || !tapFirstOf({"showPausePanel"})) return;
    if (random_.range(0, 2) == 0) minimise();
    hesitate();
    tapFirstOf({"hidePausePanel"});
}

/// A second swap while the first still falls, fires or is swapped back.
void Monkey::makeSecondSwap() {
    makeGoodSwap();
    runFrames(random_.range(0, 20));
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
