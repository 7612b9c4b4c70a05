// The house's rules, read from docs/architecture.md: a folder includes only from itself and the rows above it, and
// only the platform sees SDL, SQLite and curl.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace crumb {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in{file};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The folders of the house's table, from the bottom row of the building up.
std::vector<std::string> houseOrder() {
    const std::string page = readFile(SOURCE_FOLDER "/docs/architecture.md");
    const std::string table = page.substr(0, page.find("\n## ", page.find("## The house") + 1));
    static const std::regex kRow{R"(\n\| `([a-z_]+)` \|)"};
    std::vector<std::string> folders;
    for (auto row = std::sregex_iterator(table.begin(), table.end(), kRow); row != std::sregex_iterator(); ++row) {
        folders.push_back((*row)[1]);
    }
    return folders;
}

/// Every include of the sources that runs against the order, as "file: header".
std::vector<std::string> breaches(const std::vector<std::string>& order) {
    static const std::regex kInclude{R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])", std::regex::multiline};
    static const std::regex kPlatformOnly{"^(SDL|sqlite3|curl/)"};
    std::vector<std::string> found;
    for (size_t rank = 0; rank < order.size(); ++rank) {
        const fs::path folder = fs::path{SOURCE_FOLDER} / "src" / order[rank];
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            const std::string text = readFile(entry.path());
            for (auto include = std::sregex_iterator(text.begin(), text.end(), kInclude);
                 include != std::sregex_iterator(); ++include) {
                const std::string header = (*include)[1];
                const std::string top = header.substr(0, header.find('/'));
                const auto above = std::find(order.begin() + static_cast<long>(rank) + 1, order.end(), top);
                const bool platformOnly = rank > 0 && std::regex_search(header, kPlatformOnly);
                if (above != order.end() || platformOnly) {
                    found.push_back(fs::relative(entry.path(), SOURCE_FOLDER).string() + ": " + header);
                }
            }
        }
    }
    return found;
}

TEST(House, TheTableNamesEveryFolderOfTheSources) {
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(fs::path{SOURCE_FOLDER} / "src")) {
        if (entry.is_directory()) folders.push_back(entry.path().filename().string());
    }
    std::vector<std::string> order = houseOrder();
    std::ranges::sort(folders);
    std::ranges::sort(order);
    EXPECT_EQ(order, folders);
}

TEST(House, NoFolderIncludesFromOneThatBuildsOnIt) {
    const std::vector<std::string> order = houseOrder();
    ASSERT_EQ(order.front(), "platform");
    EXPECT_EQ(breaches(order), std::vector<std::string>{});
}

TEST(House, TheCheckSeesAnIncludeFromAbove) {
    // The same sources, read with the board's engine placed at the top, break the order wherever they use it.
    std::vector<std::string> order = houseOrder();
    std::erase(order, "board_engine");
    order.emplace_back("board_engine");
    const std::vector<std::string> found = breaches(order);
    EXPECT_TRUE(std::ranges::any_of(found, [](const std::string& breach) {
        return breach.starts_with("src/level_rules/") && breach.ends_with("board_engine/game_manager.h");
    }));
}

}  // namespace
}  // namespace crumb
