// Sharing a text with friends. A desktop has no share sheet, so the text goes to the clipboard.
#pragma once

#include <string>

#include "platform/core/event.h"

namespace crumb {

void shareText(const std::string& subject, const std::string& text);

/// Raised with the subject, for whoever tells the player where the text went.
Event<const std::string&>& textShared();

}  // namespace crumb
