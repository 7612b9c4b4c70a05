#include "platform/core/process_state.h"

#include <vector>

#include "platform/scene/world.h"

namespace crumb {
namespace {

std::vector<void (*)()>& hooks() {
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

ResetHook::ResetHook(void (*reset)()) {
    hooks().push_back(reset);
}

void resetProcessState() {
    world().clear();
    // A copy: a hook may be the first to use other state, and so add that state's hook.
    for (const auto reset : std::vector{hooks()}) reset();
}

}  // namespace crumb
