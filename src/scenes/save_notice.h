// The card that tells the player of a save that could not be read.
#pragma once

#include <string>

namespace crumb {

/// Stays over the first scenes for a while, without getting in the way of a touch.
void showSaveNotice(const std::string& keptAs);

}  // namespace crumb
