/*
 * Notes what the game asks of the desktop, and hands addresses and copied text on to SDL while its
 * video subsystem is running. The notes sit in one Requests, which the getters read back; quit()
 * just raises a flag there, and nothing here lowers it.
 */
#include "platform/system/host.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/process_state.h"

namespace crumb {
namespace {

struct Requests {
    std::vector<std::string> urls;
    std::string copiedText;
    bool quit = false;
};

Requests& requests() {
    return processWide<Requests>();
}

bool hasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Host::openUrl(const std::string& url) {
    // Noted before the attempt, so an address that fails to open is listed too.
    requests().urls.push_back(url);
    if (hasDesktop() && SDL_OpenURL(url.c_str()) != 0) logWarning("Could not open {}: {}", url, SDL_GetError());
}

const std::vector<std::string>& Host::openedUrls() {
    return requests().urls;
}

void Host::copyToClipboard(const std::string& text) {
    requests().copiedText = text;
    if (hasDesktop() && SDL_SetClipboardText(text.c_str()) != 0) logWarning("Could not copy: {}", SDL_GetError());
}

const std::string& Host::copiedText() {
    return requests().copiedText;
}

void Host::keepScreenAwake() {
    if (hasDesktop()) SDL_DisableScreenSaver();
}

void Host::quit() {
    requests().quit = true;
}

bool Host::quitRequested() {
    return requests().quit;
}

}  // namespace crumb
