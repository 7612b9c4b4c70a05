// Closing a window that its scene's back key knows nothing of.
#pragma once

#include "platform/input/back_catcher.h"
#include "scenes/kit/popup.h"

namespace crumb {

/// Gives the window a close button, and the back key the same effect.
inline void closeWith(const kit::Popup& window, const Handler& close) {
    window.root.add<BackCatcher>(close.call);
    window.closeButton(close);
}

}  // namespace crumb
