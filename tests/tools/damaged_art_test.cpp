#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/asset_folder.h"
#include "process.h"

namespace crumb {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;

/// This build's `playtest` beside its assets, of which one page has been damaged by `damage`.
class DamagedBuild {
public:
    DamagedBuild(const std::string& page, const std::function<std::string(std::string)>& damage) {
        fs::create_directories(folder_.path() / "bin");
        std::error_code elsewhere;
        fs::create_hard_link(programPath("playtest"), playtest(), elsewhere);
        if (elsewhere) fs::copy_file(programPath("playtest"), playtest());
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator{assetFolder()}) {
            const fs::path copy = folder_.path() / "assets" / entry.path().lexically_relative(assetFolder());
            if (entry.is_directory()) fs::create_directories(copy);
            if (!entry.is_directory()) fs::create_symlink(entry.path(), copy);
        }
        const fs::path file = folder_.path() / "assets/art" / page;
        const std::string bytes = readFile(file).value();
        fs::remove(file);
        writeFile(file, damage(bytes));
    }

    std::string playtest() const { return folder_.path() / "bin/playtest"; }
    fs::path path() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
};

/// A byte in every part's pixels, after the table's two lines and its line a part.
std::string everyPartDamaged(std::string bytes) {
    const std::string_view page = bytes;
    const std::size_t secondLine = page.find('\n') + 1;
    const std::size_t parts = std::stoul(std::string{page.substr(secondLine, page.find('\n', secondLine))});
    std::size_t tableEnd = 0;
    for (std::size_t line = 0; line < parts + 2; ++line) tableEnd = page.find('\n', tableEnd) + 1;
    for (std::size_t at = tableEnd + 50; at < bytes.size(); at += 500) bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
}

TEST(Playtest, ADamagedPageStopsItWithTheFilesNameAndReasonBeforeAnythingIsDrawnFromIt) {
    const std::pair<std::function<std::string(std::string)>, const char*> damages[] = {
        {[](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }, "it is cut off"},
        {everyPartDamaged, "is damaged"},
    };
    for (const auto& [damage, reason] : damages) {
        const DamagedBuild build{"map/props.page", damage};
        const fs::path picture = build.path() / "map.png";
        Process map{{build.playtest(), "run", "-"}, "scene LevelScene\nwait 1\nshot " + picture.string() + "\n"};
        EXPECT_EQ(map.exitStatus(), 1);
        EXPECT_THAT(map.errors(), HasSubstr((build.path() / "assets/art/map/props.page: ").string())) << reason;
        EXPECT_THAT(map.errors(), HasSubstr(reason));
        EXPECT_FALSE(fs::exists(picture));
    }
}

}  // namespace
}  // namespace crumb
