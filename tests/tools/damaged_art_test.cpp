/*
 * Runs this build's programs against assets of which one is damaged or missing, and checks that
 * they exit with 1 and name the file and the reason. A `Damage` function turns the shipped bytes
 * into their replacement, `DamagedBuild` lays out a copy holding it, and `Process` starts a
 * program from that copy. The tests call `exitStatus()` before they look at errors, pictures or
 * saves, because only a finished program has written all it will write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "damaged_build.h"
#include "process.h"

namespace crumb {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;

/// A byte in every part's pixels, after the table's two lines and its line a part.
std::string everyPartDamaged(std::string bytes) {
    // The view stays valid because the bytes are overwritten in place and the string never grows.
    // The second line gives the number of parts: with 3 parts the loop passes 5 newlines, and
    // `tableEnd` is then the first byte after the table.
    const std::string_view page = bytes;
    const std::size_t secondLine = page.find('\n') + 1;
    const std::size_t parts = std::stoul(std::string{page.substr(secondLine, page.find('\n', secondLine))});
    std::size_t tableEnd = 0;
    for (std::size_t line = 0; line < parts + 2; ++line) tableEnd = page.find('\n', tableEnd) + 1;
    // Inverting the bits changes a byte whatever it held; a fixed value might already be there.
    for (std::size_t at = tableEnd + 50; at < bytes.size(); at += 500) bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
}

TEST(Playtest, ADamagedPageStopsItWithTheFilesNameAndReasonBeforeAnythingIsDrawnFromIt) {
    const std::pair<Damage, const char*> damages[] = {
        {[](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }, "it is cut off"},
        {everyPartDamaged, "is damaged"},
    };
    for (const auto& [damage, reason] : damages) {
        const DamagedBuild build{"art/map/props.page", damage};
        const fs::path picture = build.path() / "map.png";
        Process map{{build.playtest(), "run", "-"}, "scene LevelScene\nwait 1\nshot " + picture.string() + "\n"};
        EXPECT_EQ(map.exitStatus(), 1);
        EXPECT_THAT(map.errors(), HasSubstr((build.path() / "assets/art/map/props.page: ").string())) << reason;
        EXPECT_THAT(map.errors(), HasSubstr(reason));
        // The script's `shot` would write this file, so its absence shows that the run ended
        // before that line.
        EXPECT_FALSE(fs::exists(picture));
    }
}

std::optional<std::string> missing(const std::string&) {
    return std::nullopt;
}

Damage replacing(std::string what, std::string with) {
    return [=](std::string bytes) {
        const std::size_t at = bytes.find(what);
        // Text that has left the shipped file is reported here by name; `replace` would then
        // throw, as `npos` lies past the end.
        EXPECT_NE(at, std::string::npos) << what;
        return bytes.replace(at, what.size(), with);
    };
}

TEST(Crumbtrail, AMissingOrDamagedShippedFileIsRefusedByNameBeforeTheSaveIsTouched) {
    const struct {
        const char* file;
        Damage damage;
        const char* reason;
    } cases[] = {
        {"Quillon_data.json", missing, "is missing"},
        {"Quillon_data.json", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
         "is not valid JSON at byte"},
        {"Quillon_data.json", replacing("\"coin_count\": 0", "\"coin_count\": \"many\""),
         "the field \"coin_count\" of \"global_item\" is not valid"},
        {"Quillon_data.json", replacing("[1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]", "[1, 1]"),
         "the field \"allPetsLv\" of \"PetsDatas\" is not valid"},
        {"Quillon_data.json", replacing("\"heart_time\": \"0\",", ""), "\"global_item\" has no field \"heart_time\""},
        {"Quillon_data.json", [](const std::string&) { return "[]"; }, "must hold one JSON object"},
        {"art/index.txt", missing, "is missing"},
    };
    for (const auto& c : cases) {
        const DamagedBuild build{c.file, c.damage};
        const std::string naming = (build.path() / "assets" / c.file).string() + ": " + c.reason;
        const TemporaryFolder data;
        Process first{{build.playtest(), "run", "-", "--data-dir", data.path()}, "pref global_item_coin_count 210\n"};
        EXPECT_EQ(first.exitStatus(), 1);
        EXPECT_THAT(first.errors(), HasSubstr(naming));
        EXPECT_FALSE(fs::exists(data.path() / "save.db")) << "not even made";

        // The leading words are options for `env`: both display variables are taken out of the
        // game's environment, so it has to refuse the file without a screen.
        Process game{{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", build.game(), "--data-dir", data.path()}};
        EXPECT_EQ(game.exitStatus(), 1);
        EXPECT_THAT(game.errors(), testing::StartsWith("crumbtrail: " + naming));
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
        EXPECT_THAT(readFile(data.path() / "crumbtrail.log").value_or(""), HasSubstr(naming));
    }
}

}  // namespace
}  // namespace crumb
