// The services that outlive every scene, with the windows that they lay over it.
#pragma once

namespace crumb {

/// Before the first scene, whichever that is, and after the save and the settings have been opened.
void startServices();

}  // namespace crumb
