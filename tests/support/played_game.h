// The real game, headless, on a throw-away save. A missing sprite, clip or sound fails the test.
//
//     PlayedGame game;
//     Prefs::setInt("global_item_level_num", 11);  // before the game starts
//     game.loadScene("map");
//     game.tap("12");
//     game.until("PanelPlay");
//     game.restart();
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_source.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/system/settings.h"
#include "platform/system/wall_clock.h"
#include "playtest/driver.h"

namespace crumb {

class PlayedGame : public Driver {
public:
    /// The clock starts here, well away from midnight and from any change of the year or of summer time.
    static constexpr LocalTime kStart{.year = 2025, .month = 6, .day = 10, .hour = 12};

    explicit PlayedGame(DriverOptions options = {});
    ~PlayedGame();

    /// Runs lines of `playtest run`, and returns what the last `state` among them printed.
    nlohmann::json script(const std::string& lines);

    /// The text of the first label on or below the shown node of that name.
    static std::string textOf(std::string_view nodeName);
    /// Whether a label that shows has these words in it.
    static bool showsText(std::string_view words);
    /// For a popup that has just opened: its dimmer starts faint and is dark a moment later.
    void expectDimsGradually(std::string_view popup);

    /// The scene's one active component of that type.
    template <class T>
    static T& the() {
        T* found = world().find<T>();
        if (found == nullptr) throw std::runtime_error("no such component is active in " + world().sceneName());
        return *found;
    }
};

}  // namespace crumb
