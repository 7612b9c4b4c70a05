/*
 * Turns JSON text into a checked list of games, and opens a game's store page. `read` throws on a
 * list that cannot be used, and `parse` catches that, as well as a syntax error, and hands the
 * message back as the reason. `cached` sends a stored file through the same checks, so a list from
 * the data folder keeps the same rules as a downloaded one.
 */
#include "services/promotion/app_descriptor.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/http/http.h"
#include "platform/system/data_folder.h"
#include "platform/system/host.h"
#include "services/promotion/picture_cache.h"

namespace crumb {
namespace {

/// Each one costs a download and a picture in memory.
constexpr std::size_t kMostGames = 100;

/// A game that lacks a field, or has one of another type, is passed over.
std::optional<AppItem> readGame(const nlohmann::json& game) {
    // Gives null for a field that is absent or not a string, and for a game that is no object. The
    // pointers lead into the parsed document, so the texts are copied into the `AppItem` before it
    // goes.
    const auto text = [&game](const char* field) -> const std::string* {
        const auto found = game.is_object() ? game.find(field) : game.end();
        return found != game.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
    };
    const std::string* name = text("name");
    const std::string* icon = text("icon");
    const std::string* package = text("pkg");
    if (!name || !icon || !package || !PictureCache::isIconName(*icon)) return std::nullopt;
    return AppItem{.AppTitle = *name, .IconUrl = *icon, .Id = *package};
}

// `at` throws too, when a member is absent or the document is no object. The limit counts the
// entries as they arrive: 101 are refused even if some would have been passed over.
AppDescriptor read(const nlohmann::json& document) {
    const nlohmann::json& version = document.at("Version");
    const nlohmann::json& games = document.at("games");
    if (!version.is_number_integer() || !games.is_array()) throw std::runtime_error("a member has the wrong type");
    if (games.size() > kMostGames) throw std::runtime_error("there are too many games");

    AppDescriptor descriptor{.Version = version};
    for (const nlohmann::json& game : games) {
        if (auto item = readGame(game)) descriptor.Items.push_back(std::move(*item));
    }
    // Every game may have been passed over. Users of a list take its first game without a test, so
    // an empty one must not get out.
    if (descriptor.Items.empty()) throw std::runtime_error("there are no games");
    return descriptor;
}

}  // namespace

void AppItem::Print() const {
    logInfo("Title: {}, icon url: {}, id: {}", AppTitle, IconUrl, Id);
}

void AppDescriptor::Print() const {
    logInfo("Version: {}, AppsCount: {}", Version, AppsCount());
}

std::optional<AppDescriptor> AppDescriptor::parse(std::string_view text, std::string& reason) {
    try {
        return read(nlohmann::json::parse(text));
    } catch (const std::exception& error) {
        reason = error.what();
        return std::nullopt;
    }
}

std::optional<AppDescriptor> AppDescriptor::cached(std::string_view file) {
    const auto text = DataFolder::read(file);
    if (!text) return std::nullopt;
    std::string reason;
    auto descriptor = parse(*text, reason);
    if (!descriptor) logWarning("{} is damaged: {}", file, reason);
    return descriptor;
}

std::string openStorePage(std::string_view package) {
    // Encoded, a character such as & in the package stays part of the id and does not start
    // another parameter.
    std::string link = "market://details?id=" + percentEncode(package);
    Host::openUrl(link);
    return link;
}

}  // namespace crumb
