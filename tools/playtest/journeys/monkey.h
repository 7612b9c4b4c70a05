// A player without a plan: touches, drags, the back key, minimising and jumps of the clock, all at random.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// What a player sets out to do in one outing: the buttons that it means to reach, and those that lead there.
struct Errand {
    /// Tapped in this order as they show, each until it has been.
    std::vector<std::string_view> targets;
    /// While a target is left, the first of these that shows is tapped.
    struct Way {
        /// A name that ends in a space stands for all the buttons that it begins, of which one is picked.
        std::string_view button;
        /// Once this target has been tapped, the way is not taken any more.
        std::string_view until;
    };
    std::vector<Way> ways;
    /// At the board it plays on, rather than looking for a way out.
    bool playsLevels = false;
    /// The scene of the targets, which every launch opens: elsewhere the monkey kills the game to come back.
    std::string_view home;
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
    /// Half of its antics go to the errand until every target has been tapped, and every one while a target shows.
    void setErrand(Errand errand) { errand_ = std::move(errand); }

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
    void runErrand();
    bool errandLeft();
    bool aTargetShows();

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
    std::map<std::string, int, std::less<>> tried_;
    std::map<std::string, int> seen_;  ///< How often each could be tapped when a button was chosen.
    Errand errand_;
    std::function<void()> relaunch_;
    Ref<Component> levelSeen_;
    std::optional<long> minimiseInFrame_;
};

}  // namespace crumb
