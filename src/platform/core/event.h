// A list of handlers, each of which lives as long as its owner.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/ref.h"

namespace crumb {

template <class... Args>
class Event {
public:
    void subscribe(Tracked& owner, std::function<void(Args...)> handler) {
        std::erase_if(subscriptions_, [](const Subscription& s) { return !s.owner; });
        subscriptions_.push_back({owner, std::move(handler)});
    }

    void unsubscribe(const Tracked& owner) {
        std::erase_if(subscriptions_, [&](const Subscription& s) { return s.owner.get() == &owner; });
    }

    /// Calls a snapshot in subscription order, so a handler may subscribe and unsubscribe while it runs.
    void raise(Args... args) const {
        const auto snapshot = subscriptions_;
        for (const Subscription& s : snapshot) {
            if (s.owner) s.handler(args...);
        }
    }

private:
    struct Subscription {
        Ref<Tracked> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<Subscription> subscriptions_;
};

}  // namespace crumb
