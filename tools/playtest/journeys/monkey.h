// A player without a plan: touches, drags, the back key, minimising and jumps of the clock, all at random.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/random.h"
#include "playtest/driver.h"

namespace crumb {

class Button;

/// Where monkeys have been. Popups and buttons that were only ever hidden or covered are listed with 0.
struct Footprints {
    std::map<std::string, int> scenes;   ///< Antics made there.
    std::map<std::string, int> popups;   ///< Glances that saw it.
    std::map<std::string, int> buttons;  ///< Taps, by handler.
    int earlyMinimises = 0;              ///< Levels minimised in their first second.
};

class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed, Footprints& footprints);

    /// One antic and the pause after it. Throws when a negative number shows afterwards.
    void act();
    /// Lets go of the screen, so that somebody else can use it.
    void liftFinger();
    /// How the game is killed and started again on its data folder. Without it the monkey kills nothing.
    void onKill(std::function<void()> relaunch) { relaunch_ = std::move(relaunch); }
    /// Notes what shows, and throws when a count on the screen is negative.
    void glance();

private:
    using Antic = void (Monkey::*)();

    Antic chooseAntic();
    void hesitate();

    void tapButton();
    void hammerButton();
    void touchAnywhere();
    void dragAnywhere();
    /// False when none shows.
    bool scrollAList();
    void holdOn();
    void turnWheel();
    void pressBack();
    void minimise();
    void moveClock();
    void sitStill();

    void makeGoodSwap();
    void playOn();
    void makeAnySwap();
    void tapTwoCells();
    void dragBooster();
    void pauseAndLeave();
    void pauseAndResume();
    void makeSecondSwap();
    void kill();

    /// What it has never tapped draws it most, then the less tried of two.
    const Button* chooseButton();
    /// A touch that lands on a button counts as a tap of it.
    void touch(Vec2 place);
    /// Touches the first of these that can be tapped. False when none can.
    bool tapFirstOf(std::initializer_list<std::string_view> names);
    /// Runs frames, and now and then minimises in a level's first second, before or as it starts.
    void runFrames(int frames);
    void watchForANewLevel();
    Vec2 anywhere();
    Vec2 anyCell();

    Driver& game_;
    Random random_;
    Footprints& footprints_;
    /// Its own count, so that a seed plays alike whatever other monkeys did before.
    std::map<std::string, int> tried_;
    std::map<std::string, int> seen_;  ///< How often each could be tapped when a button was chosen.
    std::function<void()> relaunch_;
    Ref<Component> levelSeen_;
    std::optional<long> minimiseInFrame_;
};

}  // namespace crumb
