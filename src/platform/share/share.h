// Sharing a text with friends. A desktop has no share sheet, so the text goes to the clipboard.
#pragma once

#include <string>

namespace crumb {

/// Copies the text and tells the player so.
void shareText(const std::string& subject, const std::string& text);

}  // namespace crumb
