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
    if (items.is_object() && !items.empty()) return true;
    items = nlohmann::json::parse(readTextAsset(fmt::format("{}.json", dataSet)).value_or(""), nullptr, false);
    if (!items.is_object()) logError("The default data set \"{}\" is missing or broken", dataSet);
    return items.is_object();
}

const nlohmann::json* DataStore::defaultValue(const std::string& item, const std::string& field) {
    const nlohmann::json& items = processWide<DefaultData>().items;
    return items.contains(item) && items[item].contains(field) ? &items[item][field] : nullptr;
}

}  // namespace crumb
