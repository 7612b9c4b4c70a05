/*
 * Holds one parsed JSON object of defaults for the whole process. `init` and `load` fill it, the
 * first reporting failure by its result and the second by throwing, and `defaultValue` looks up
 * fields in it.
 */
#include "platform/data_store/data_store.h"

#include <nlohmann/json.hpp>

#include "platform/assets/asset_folder.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"

namespace crumb {
namespace {

struct DefaultData {
    nlohmann::json items = nlohmann::json::object();
};

}  // namespace

bool DataStore::init(std::string_view dataSet) {
    nlohmann::json& items = processWide<DefaultData>().items;
    // A failed read leaves a value that is no object, so the next call tries again.
    if (items.is_object() && !items.empty()) return true;
    items = nlohmann::json::parse(readTextAsset(fmt::format("{}.json", dataSet)).value_or(""), nullptr, false);
    if (!items.is_object()) logError("The default data set \"{}\" is missing or broken", dataSet);
    return items.is_object();
}

void DataStore::load(std::string_view dataSet) {
    const std::string file = fileOf(dataSet);
    const auto text = readTextAsset(fmt::format("{}.json", dataSet));
    if (!text) throw std::runtime_error(file + ": is missing");
    nlohmann::json items;
    try {
        items = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error(fmt::format("{}: is not valid JSON at byte {}", file, error.byte));
    }
    if (!items.is_object() || items.empty()) throw std::runtime_error(file + ": must hold one JSON object of items");
    // Replaced only once the new set has passed the checks above, so a throw leaves the old one in
    // use. Pointers got earlier from `defaultValue` dangle after this.
    processWide<DefaultData>().items = std::move(items);
}

std::filesystem::path DataStore::fileOf(std::string_view dataSet) {
    return assetFolder() / fmt::format("{}.json", dataSet);
}

const nlohmann::json* DataStore::defaultValue(const std::string& item, const std::string& field) {
    const nlohmann::json& items = processWide<DefaultData>().items;
    // `contains` is false on a value that is no object, so this gives null after a failed `init`
    // too.
    return items.contains(item) && items[item].contains(field) ? &items[item][field] : nullptr;
}

}  // namespace crumb
