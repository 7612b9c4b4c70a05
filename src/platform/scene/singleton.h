// The base of a scene-surviving service that is found or made on first use.
#pragma once

#include <mutex>

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace crumb {

/// `T` names itself in `static constexpr const char* kTypeName`.
template <class T>
class Singleton : public Component {
public:
    /// Null once the instance has been destroyed: that means the application is quitting.
    static T* Instance() {
        State& state = processWide<State>();
        if (state.applicationIsQuitting) {
            logWarning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                "returning null.",
                T::kTypeName);
            return nullptr;
        }
        // Recursive, because the instance may ask for itself while it is being created.
        const std::scoped_lock guard{state._lock};
        if (!state._instance) state._instance = findOrCreate();
        return state._instance.get();
    }

protected:
    void onDestroy() override { processWide<State>().applicationIsQuitting = true; }

private:
    struct State {
        Ref<T> _instance;
        std::recursive_mutex _lock;
        bool applicationIsQuitting = false;
    };

    static T* findOrCreate() {
        const auto found = world().findAll<T>();
        if (found.size() > 1) {
            logError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
        }
        if (!found.empty()) return found.front();
        return &world().lasting().addChild(fmt::format("(singleton) {}", T::kTypeName)).template add<T>();
    }
};

}  // namespace crumb
