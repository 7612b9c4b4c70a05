// Plays the real game without a window, as a player would: by touches, the back key and waiting.
//
// Whatever cannot be done throws std::runtime_error with the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/app.h"
#include "platform/scene/node.h"
#include "platform/system/files.h"

namespace crumb {

struct DriverOptions {
    std::filesystem::path dataFolder;  ///< A throw-away one when empty.
    std::uint64_t seed = 1;
};

/// Opens the save at once, but starts the game only when it is first played, so that preferences and settings can be
/// set beforehand. It starts in the scene asked for, or else in the game's first. There is one driver at a time.
class Driver {
public:
    static constexpr float kTapPatience = 30;
    static constexpr float kPatience = 120;

    explicit Driver(DriverOptions options = {});

    bool started() const { return started_; }
    /// Does nothing once the game has started.
    void start();
    void loadScene(std::string_view name);
    /// A scene of the caller's own making, under the game's services.
    void loadScene(const Builder& build);
    /// Closes the game and opens the same data folder again, not yet started. The wall clock runs on.
    void restart();

    void step(int frames = 1);
    /// Runs after every frame of `step`, where a window would draw.
    std::function<void()> afterEachFrame;
    /// Counts frames, so it also ends while the game is paused.
    void wait(float seconds);
    /// `what` completes the message "gave up waiting for ...".
    void waitFor(std::string_view what, const std::function<bool()>& done, float patience = kPatience);
    /// Waits for a node of that name to show.
    Node& until(std::string_view nodeName);
    /// An active node of that name that is not faded out and not parked off the screen, or null.
    static Node* shown(std::string_view nodeName);
    /// Where a node is drawn, in screen points.
    static Vec2 placeOf(const Node& node);

    /// Waits for a shown, uncovered button of that handler or node name, and touches it.
    void tap(std::string_view name);
    /// In screen points.
    void touch(Vec2 point);
    void drag(Vec2 from, Vec2 to, int frames = 6);
    void back();
    /// As minimising and restoring the window do: frames still run, and a second minimise changes nothing.
    void setPaused(bool paused);
    bool minimised() const { return minimised_; }

    void shot(const std::filesystem::path& file);

    /// Throws if the game has asked for a sprite, clip or sound that does not exist.
    static void checkAssets();

    const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

private:
    void setUp();

    DriverOptions options_;
    std::optional<TemporaryFolder> throwAway_;
    std::optional<App> app_;
    bool started_ = false;
    bool minimised_ = false;
    int ownScenes_ = 0;
};

}  // namespace crumb
