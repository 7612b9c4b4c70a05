// The base of a service that exists once and outlives every scene. A second copy removes its own node.
#pragma once

#include "platform/scene/world.h"

namespace crumb {

/// `T` names its node in `static constexpr const char* kTypeName`.
template <class T>
class LastingService : public Component {
public:
    static inline Ref<T> Instance;

    /// The instance, made now if there is none. It is ready at once, even in the middle of building a scene.
    static T& provide() {
        if (!Instance) {
            LastingService& made = world().lasting().addChild(T::kTypeName).template add<T>();
            made.claim();
        }
        return *Instance;
    }

protected:
    /// Stands in for `onCreate`, in the one copy that stays.
    virtual void setUp() {}

private:
    void onCreate() final { claim(); }

    void claim() {
        if (Instance.get() == this) return;
        if (Instance) return node().destroy();
        Instance = static_cast<T*>(this);
        if (node().parent() != &world().lasting()) node().surviveScenes();
        setUp();
    }
};

}  // namespace crumb
