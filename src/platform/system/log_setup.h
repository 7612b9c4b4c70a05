// Where the log goes.
#pragma once

#include <filesystem>
#include <string_view>

namespace crumb {

/// Every line goes to the file, which is kept small; warnings and errors go to standard error too.
void logToFile(const std::filesystem::path& file);

/// Leaves standard output to a tool's results.
void logToStandardError();

/// Adds the reason to the file alone, when it can be opened.
void logRefusalToFile(const std::filesystem::path& file, std::string_view reason);

}  // namespace crumb
