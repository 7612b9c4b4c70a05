// Weak references to nodes, components, tweens and routines.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace crumb {

/// What a `Ref` can point at. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    /// Makes every `Ref` taken so far read as absent.
    void forgetRefs() { ++*generation_; }
    /// The same, and for every `Ref` taken from now on.
    void expire() {
        forgetRefs();
        expired_ = true;
    }
    bool expired() const { return expired_; }

private:
    template <class T>
    friend class Ref;

    std::uint32_t* generation_;  // outlives the object, and passes on to another
    bool expired_ = false;
};

[[noreturn]] void throwAbsentRef();

/// Reads as absent once its target is destroyed or has gone back to its pool. Reaching through an absent one throws.
/// `T` may be only forward-declared where a `Ref<T>` is merely held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        const Tracked* tracked = target;
        if (!tracked || tracked->expired_) return;
        target_ = target;
        current_ = tracked->generation_;
        generation_ = *current_;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return target_ && *current_ == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throwAbsentRef();
        return *target;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    const std::uint32_t* current_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace crumb
