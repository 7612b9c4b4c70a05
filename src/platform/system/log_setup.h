// Where the log goes.
#pragma once

#include <filesystem>
#include <string_view>

namespace crumb {

/// Every line goes to the file, which is kept small; warnings and errors go to standard error too.
void logToFile(const std::filesystem::path& file);

/// Leaves standard output to a tool's results.
void logToStandardError();

/// Adds an error to the file and nowhere else, when it can be opened.
void logToFileAlone(const std::filesystem::path& file, std::string_view line);

}  // namespace crumb
