// A copy of this build in which one shipped file is damaged or missing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/system/files.h"

namespace crumb {

/// Gives what takes the place of a shipped file, or nothing to leave it out.
using Damage = std::function<std::optional<std::string>(std::string)>;

/// This build's programs beside its assets, of which one file has been damaged by `damage`.
class DamagedBuild {
public:
    DamagedBuild(const std::string& asset, const Damage& damage);

    std::string playtest() const { return folder_.path() / "bin/playtest"; }
    std::string game() const { return folder_.path() / "bin/crumbtrail"; }
    std::filesystem::path path() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
};

}  // namespace crumb
