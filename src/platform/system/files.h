// Whole files in and out, and folders that tidy themselves away.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace crumb {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file whole or leaves it as it was, even if the power fails.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

/// A new, empty folder that is deleted with its contents when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace crumb
