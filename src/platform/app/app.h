// One run of the game, with or without a window: what is opened at its start, the order of a frame, and its end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/storage/prefs.h"

namespace crumb {

/// There is one at a time: it begins and ends with a reset of all process-wide state.
class App {
public:
    static constexpr int kHeadlessFrameRate = 45;

    /// Claims the data folder, loads its settings, runs `checkShippedFiles` and loads the save, in that order, so that
    /// a broken build never touches a save. Throws std::runtime_error with one line for the player.
    App(const std::filesystem::path& dataFolder, std::uint64_t seed,
        const std::function<void()>& checkShippedFiles = {});
    /// Tells the components, and saves once more.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Where a save that could not be read, or whose table was not the game's, was moved to.
    const std::optional<Prefs::SetAside>& damagedSave() const { return damagedSave_; }

    /// Everything but the drawing.
    static void frame(float realSeconds);

    /// A frame of fixed length that waits for open requests first and takes the wall clock along, so that the same
    /// inputs give the same game however fast it runs.
    static void headlessFrame();

    /// Application pause: the window was minimised or restored.
    static void setPaused(bool paused);

private:
    std::optional<Prefs::SetAside> damagedSave_;
};

}  // namespace crumb
