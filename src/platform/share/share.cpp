/*
 * Copies the text to the clipboard first, then raises a process-wide event that carries the
 * subject but not the text.
 */
#include "platform/share/share.h"

#include "platform/core/process_state.h"
#include "platform/system/host.h"

namespace crumb {
namespace {

struct TextShared : Event<const std::string&> {};

}  // namespace

void shareText(const std::string& subject, const std::string& text) {
    Host::copyToClipboard(text);
    textShared().raise(subject);
}

Event<const std::string&>& textShared() {
    return processWide<TextShared>();
}

}  // namespace crumb
