// The developer log. Players never see it.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace crumb {

enum class LogLevel { Info, Warning, Error };

void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs, once a name, that the game asked for a sprite, clip or sound that does not exist.
void reportMissingAsset(std::string_view kind, std::string_view name);

/// What has been reported since the last reset. Tests and `playtest` fail unless it is empty.
const std::vector<std::string>& missingAssets();

}  // namespace crumb
