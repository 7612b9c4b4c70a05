/*
 * Sends lines to spdlog's default logger and keeps the missing assets in process-wide state, so
 * that each is logged once between resets.
 */
#include "platform/core/log.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/process_state.h"

namespace crumb {
namespace {

struct MissingAssets {
    std::vector<std::string> names;
};

}  // namespace

void writeLog(LogLevel level, std::string_view line) {
    // Indexed by `LogLevel`, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    spdlog::default_logger_raw()->log(kLevels[static_cast<int>(level)],
                                      spdlog::string_view_t{line.data(), line.size()});
}

void reportMissingAsset(std::string_view kind, std::string_view name) {
    auto& names = processWide<MissingAssets>().names;
    // The kind is part of the entry: a sprite and a sound of the same name are reported
    // separately.
    std::string entry = fmt::format("{} \"{}\"", kind, name);
    if (std::ranges::find(names, entry) != names.end()) return;
    logError("There is no {}", entry);
    names.push_back(std::move(entry));
}

const std::vector<std::string>& missingAssets() {
    return processWide<MissingAssets>().names;
}

}  // namespace crumb
