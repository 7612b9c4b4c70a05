// Where the log goes.
#pragma once

#include <filesystem>

namespace crumb {

/// Every line goes to the file, which is kept small; warnings and errors go to standard error too.
void logToFile(const std::filesystem::path& file);

/// Leaves standard output to a tool's results.
void logToStandardError();

}  // namespace crumb
