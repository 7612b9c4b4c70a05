// The table of script commands, and those of them that need no board.
#include <map>
#include <nlohmann/json.hpp>

#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/system/wall_clock.h"
#include "playtest/board_commands.h"
#include "playtest/level_play.h"
#include "playtest/script.h"

namespace crumb {
namespace {

using Json = nlohmann::json;

/// About three centuries.
constexpr double kMostSeconds = 1e10;

// Takes the one number and refuses anything after it. `wait` passes a least of 0, while `clock`
// allows negative values and can turn the time back.
double onlySeconds(Call& call, double least) {
    const double seconds = call.arguments.number();
    call.arguments.end();
    if (seconds < least || seconds > kMostSeconds) throw std::runtime_error("that time is out of range");
    return seconds;
}

void pref(Call& call) {
    if (call.game.started()) throw std::runtime_error("preferences can be preset only before the first other command");
    const std::string key = call.arguments.word();
    // With exceptions off, bad JSON gives a discarded value, which is neither text nor number and
    // ends in the error below. Unquoted text ends there too.
    const Json value = Json::parse(call.arguments.rest(), nullptr, false);
    if (value.is_string()) {
        Prefs::setString(key, value.get<std::string>());
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
        // Only reached when narrowing to int kept the value: 3000000000 does not survive it and is
        // refused.
        Prefs::setInt(key, value.get<int>());
    } else {
        throw std::runtime_error("a preference is a whole number of 32 bits or a quoted text");
    }
}

void back(Call& call) {
    call.arguments.end();
    call.game.back();
}

void minimise(Call& call) {
    call.arguments.end();
    // A second `minimise` in a row changes nothing, since the driver passes on only changes.
    call.game.setPaused(true);
}

void restore(Call& call) {
    call.arguments.end();
    call.game.setPaused(false);
}

void relaunch(Call& call) {
    call.arguments.end();
    // restart() only builds the new game; start() then sets it up and opens the first scene.
    call.game.restart();
    call.game.start();
}

void state(Call& call) {
    call.arguments.end();
    // Lets `state` be the first command of a script, after which `pref` is refused.
    call.game.start();
    Json state{{"scene", world().sceneName()}, {"prefs", Json::object()}};
    // A preference is a variant, so visit() is what turns the held type into the matching JSON
    // type.
    for (const auto& [key, value] : Prefs::all())
        state["prefs"][key] = std::visit([](const auto& held) { return Json(held); }, value);
    // levelState() needs a board, so the member is left out between levels.
    if (isLevelOpen()) state["level"] = levelState();
    call.out << state.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace

Command findCommand(std::string_view name) {
    // Built on the first call. The keys are views of literals, which outlive the table.
    static const std::map<std::string_view, Command> kCommands{
        {"pref", pref},
        {"scene", [](Call& call) { call.game.loadScene(call.arguments.rest()); }},
        {"tap", [](Call& call) { call.game.tap(call.arguments.rest()); }},
        {"back", back},
        {"minimise", minimise},
        {"restore", restore},
        {"relaunch", relaunch},
        {"wait", [](Call& call) { call.game.wait(static_cast<float>(onlySeconds(call, 0))); }},
        {"until", [](Call& call) { call.game.until(call.arguments.rest()); }},
        {"clock", [](Call& call) { WallClock::advance(onlySeconds(call, -kMostSeconds)); }},
        {"shot", [](Call& call) { call.game.shot(call.arguments.rest()); }},
        {"state", state},
        {"level", levelCommand},
        {"swap", swapCommand},
        {"drag", dragCommand},
        {"settle", settleCommand},
        {"bot", botCommand},
    };
    const auto found = kCommands.find(name);
    // The caller has to check for a null pointer, which stands for an unknown name.
    return found == kCommands.end() ? nullptr : found->second;
}

}  // namespace crumb
