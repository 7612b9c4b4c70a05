// The default data set: a JSON asset, {"item": {"field": value}}, from which data items take their first values.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace crumb {

class DataStore {
public:
    /// Reads the asset `<dataSet>.json`, once. Logs and gives false when it is missing or broken.
    static bool init(std::string_view dataSet);
    /// Reads it anew. Throws std::runtime_error, naming the file and what is wrong with it.
    static void load(std::string_view dataSet);
    static std::filesystem::path fileOf(std::string_view dataSet);
    /// Null when the data set has no such field.
    static const nlohmann::json* defaultValue(const std::string& item, const std::string& field);
};

}  // namespace crumb
