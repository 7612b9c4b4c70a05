// The list of the maker's other games, as the server sends it and the data folder keeps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crumb {

struct AppItem {
    std::string AppTitle;
    std::string IconUrl;  ///< The picture's file name on the image server.
    std::string Id;       ///< The package in the store.

    void Print() const;
};

/// Always has at least one game.
struct AppDescriptor {
    long long Version = 0;
    std::vector<AppItem> Items;

    int AppsCount() const { return static_cast<int>(Items.size()); }
    void Print() const;

    /// Leaves out the games whose icon is not a plain picture name. Without a list to give, it says why in `reason`.
    static std::optional<AppDescriptor> parse(std::string_view text, std::string& reason);
    /// From a file of the data folder; a damaged one counts as absent.
    static std::optional<AppDescriptor> cached(std::string_view file);
};

using CrossPromoDescriptor = AppDescriptor;
using MoreAppsDescriptor = AppDescriptor;

/// Opens the game's page in the store, and gives its address.
std::string openStorePage(std::string_view package);

}  // namespace crumb
