// State that lives as long as the process, and the one call that puts all of it back as it was at the start.
#pragma once

#include <memory>

namespace crumb {

/// Declared beside static state to have it reset: `inline const ResetHook kResetFoo{[] { Foo::count = 0; }};`
struct ResetHook {
    explicit ResetHook(void (*reset)());
};

/// Destroys every node, then runs every hook. A test or a bot run starts with it.
void resetProcessState();

/// The process's one `T`, made anew by every reset. Its address never changes.
template <class T>
T& processWide() {
    // Never destroyed: nodes that are still there at exit may reach for it.
    static T* const state = [] {
        const ResetHook hook{[] {
            T* old = &processWide<T>();
            std::destroy_at(old);
            std::construct_at(old);
        }};
        return new T();
    }();
    return *state;
}

}  // namespace crumb
