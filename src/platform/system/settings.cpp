/*
 * Fills Settings from JSON files by matching each key to a member through a table. settings()
 * hands out the object in force, which begins with the shipped file; a later overlay() changes the
 * keys its file names and keeps the rest. The helpers throw without naming the file, and overlay()
 * puts its path in front.
 */
#include "platform/system/settings.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "platform/assets/asset_folder.h"
#include "platform/core/process_state.h"
#include "platform/system/files.h"

namespace crumb {
namespace {

using Field = std::variant<std::string Settings::*, bool Settings::*>;

// A new setting needs a row here, or a file that uses it is refused. So is a misspelt key, rather
// than being passed over.
Field fieldNamed(const std::string& key) {
    static const std::map<std::string, Field> fields{
        {"applicationId", &Settings::applicationId},
        {"dataServer", &Settings::dataServer},
        {"accessKey", &Settings::accessKey},
        {"recordPassword", &Settings::recordPassword},
        {"recordEmail", &Settings::recordEmail},
        {"recordAccount", &Settings::recordAccount},
        {"deletableRecordId", &Settings::deletableRecordId},
        {"socialGraphUrl", &Settings::socialGraphUrl},
        {"imageServer", &Settings::imageServer},
        {"promoDescriptorUrl", &Settings::promoDescriptorUrl},
        {"moreAppsUrl", &Settings::moreAppsUrl},
        {"ads", &Settings::ads},
        {"adsFail", &Settings::adsFail},
        {"bannerAdId", &Settings::bannerAdId},
        {"interstitialAdId", &Settings::interstitialAdId},
        {"rewardAdId", &Settings::rewardAdId},
        {"videoAdsGameId", &Settings::videoAdsGameId},
        {"firstScene", &Settings::firstScene},
        {"testMode", &Settings::testMode},
    };
    const auto found = fields.find(key);
    if (found == fields.end()) throw std::runtime_error("there is no setting \"" + key + "\"");
    return found->second;
}

void assign(Settings& settings, const std::string& key, const nlohmann::json& value) {
    try {
        // The variant holds the member's type along with its place, so get_to checks against it: 1
        // for "testMode" is refused as a number, not read as true.
        std::visit([&](auto field) { value.get_to(settings.*field); }, fieldNamed(key));
    } catch (const nlohmann::json::type_error&) {
        // Names the type and not the value, which may be a password.
        throw std::runtime_error("\"" + key + "\" cannot be of type " + value.type_name());
    }
}

nlohmann::json parse(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) throw std::runtime_error("cannot be read");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's own message quotes the text, which may be a password.
        throw std::runtime_error("is not valid JSON at byte " + std::to_string(error.byte));
    }
}

// A plain Settings starts blank. This one reads the shipped file while it is constructed, so a
// missing or malformed file makes the construction throw.
struct ShippedSettings : Settings {
    ShippedSettings() { overlay(assetFolder() / "settings.json"); }
};

}  // namespace

void Settings::overlay(const std::filesystem::path& file) {
    try {
        const nlohmann::json document = parse(file);
        if (!document.is_object()) throw std::runtime_error("must hold one JSON object");
        // Keys take effect one by one; those assigned before an error keep their new values.
        for (const auto& [key, value] : document.items()) assign(*this, key, value);
        // Checks the merged result: a file without "ads" keeps the earlier value, but the shipped
        // one must give it, as blank is refused.
        if (ads != "off" && ads != "local") throw std::runtime_error(R"("ads" must be "off" or "local")");
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Settings& settings() {
    return processWide<ShippedSettings>();
}

}  // namespace crumb
