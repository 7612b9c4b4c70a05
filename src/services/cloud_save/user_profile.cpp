/*
 * Turns this device's progress into the record that the server keeps, and a server answer back
 * into progress. UserProfile is the outgoing side: ofThisDevice() gathers the values and toJson()
 * writes them. ReadAnswer::parse() reads the incoming side leniently into a StoredRecord, and
 * restore() checks its contents before it writes any of them to the player data and preferences.
 */
#include "services/cloud_save/user_profile.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <numeric>

#include "platform/storage/prefs.h"
#include "platform/system/settings.h"
#include "player_data/game_data_manager.h"

namespace crumb {
namespace {

using Inventory = std::array<int, 6>;

// The whole text has to be the number: "12" gives 12, while "", "12a" and a value too large for an
// int give nothing. A minus sign is accepted.
std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{number} : std::nullopt;
}

std::optional<Inventory> parseInventory(std::string_view text) {
    Inventory counts{};
    for (int& count : counts) {
        const std::string_view part = text.substr(0, text.find(','));
        // Text that is no number becomes -1, so one test refuses it together with real negative
        // counts.
        count = wholeNumber(part).value_or(-1);
        if (count < 0) return std::nullopt;
        // Steps over the part and its comma. The last part has no comma, hence the limit. When
        // there are fewer than six parts the next one is empty and the inventory is refused.
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
    return counts;
}

// The number of digits is the open level: "3120" means that level 4 is open. It may not be lower
// than this device's, which would cost the player levels.
bool isRestorable(std::string_view starDigits) {
    const auto openLevel = std::ssize(starDigits);
    return starDigits.find_first_not_of("0123") == std::string_view::npos && openLevel <= kLevelCount + 1 &&
           openLevel >= playerData().getCurrentLevelNum();
}

std::string textOf(const nlohmann::json& record, const char* member) {
    // On a value that is no object, find() gives end(), so this reads as empty rather than
    // throwing.
    const auto found = record.find(member);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

/// For the members that a server may well keep as numbers.
std::string textOrNumberOf(const nlohmann::json& record, const char* member) {
    const auto found = record.find(member);
    return found != record.end() && found->is_number_integer() ? found->dump() : textOf(record, member);
}

}  // namespace

UserProfile::UserProfile()
    : password(settings().recordPassword), email(settings().recordEmail), facebookID(settings().recordAccount) {}

UserProfile UserProfile::ofThisDevice(std::string recordName, int leastLevel) {
    const int openLevel = playerData().getCurrentLevelNum();
    UserProfile record;
    record.name = std::move(recordName);
    // With level 12 open here and a `leastLevel` of 15 the record says 15, while `level_score`
    // still gets 12 digits.
    record.current_level = std::to_string(std::max(openLevel, leastLevel));
    // restore() unpacks the counts in this same order, so the two must change together.
    record.inventory = fmt::format("{},{},{},{},{},{}", Commondata::coin_count, PropertyData::property_num_ref,
                                   PropertyData::property_num_one, PropertyData::property_num_nine,
                                   PropertyData::property_num_h, PropertyData::property_num_v);
    for (int level = 1; level <= openLevel; ++level)
        record.level_score += std::to_string(playerData().getLevelStars(level));
    return record;
}

std::string UserProfile::toJson() const {
    const nlohmann::ordered_json record{
        {"name", name}, {"password", password},           {"email", email},         {"facebookID", facebookID},
        {"game", game}, {"current_level", current_level}, {"inventory", inventory}, {"level_score", level_score},
    };
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<int> StoredRecord::level() const {
    return wholeNumber(current_level);
}

bool StoredRecord::restore(std::string_view ownerName) const {
    const auto counts = parseInventory(inventory);
    // All checks stand before the first write, so a refused record leaves the device as it was.
    if (name != ownerName || !counts || !isRestorable(level_score)) return false;
    const auto [coins, ref, one, nine, h, v] = *counts;
    playerData().SyncData(coins, ref, one, nine, h, v);
    playerData().SyncLevelData(level_score);
    // One less than the number of digits: "3120" sets 3, and its stars add up to 3 + 1 + 2 + 0 = 6
    // for the total below.
    playerData().setLevelNum(static_cast<int>(level_score.size()) - 1);
    const auto addStars = [](int sum, char digit) { return sum + digit - '0'; };
    Prefs::setInt(kStarTotalKey, std::accumulate(level_score.begin(), level_score.end(), 0, addStars));
    return true;
}

ReadAnswer ReadAnswer::parse(std::string_view body) {
    // With exceptions turned off, broken JSON gives a discarded value that contains nothing, and
    // so an answer that is neither absent nor a record.
    const auto document = nlohmann::json::parse(body, nullptr, false);
    if (!document.contains("data")) return {};
    const nlohmann::json& data = document["data"];
    // Only a null `data` says that there is no record. An empty list or another type is an answer
    // not understood, which must not lead to a new record being created.
    if (!data.is_array() || data.empty()) return {.absent = data.is_null()};
    const nlohmann::json& first = data.front();
    return {.record = StoredRecord{.id = textOrNumberOf(first, "id"),
                                   .name = textOf(first, "name"),
                                   .current_level = textOrNumberOf(first, "current_level"),
                                   .inventory = textOf(first, "inventory"),
                                   .level_score = textOf(first, "level_score")}};
}

}  // namespace crumb
