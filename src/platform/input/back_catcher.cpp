/*
 * Keeps a process-wide list of catchers in the order they were enabled and gives the back key to
 * the last. Those gone or no longer live are dropped at each use of the list, so disabling needs
 * no step here.
 */
#include "platform/input/back_catcher.h"

#include <vector>

#include "platform/core/process_state.h"

namespace crumb {
namespace {

std::vector<Ref<BackCatcher>>& liveCatchers() {
    auto& catchers = processWide<std::vector<Ref<BackCatcher>>>();
    std::erase_if(catchers, [](const Ref<BackCatcher>& catcher) { return !catcher || !catcher->live(); });
    return catchers;
}

}  // namespace

bool BackCatcher::offerBack() {
    const auto& catchers = liveCatchers();
    if (catchers.empty()) return false;
    catchers.back()->onBack_();
    return true;
}

void BackCatcher::onEnable() {
    auto& catchers = liveCatchers();
    // A catcher enabled again moves to the end instead of being listed twice.
    std::erase(catchers, Ref{*this});
    catchers.emplace_back(*this);
}

}  // namespace crumb
