// `playtest gallery`: a picture of everything a player can come across, for looking the whole game over.
#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace crumb {

/// Writes PNG files into `folder`, and prints a line with their number.
void writeGallery(const std::filesystem::path& folder, std::uint64_t seed, std::ostream& out);

}  // namespace crumb
