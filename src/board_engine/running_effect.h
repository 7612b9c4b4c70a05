// Counts a special's effects in progress, for which the after-move sequence and the end of the level wait.
#pragma once

#include <memory>

namespace crumb {

class EffectCounter {
public:
    int count() const { return static_cast<int>(share_.use_count()) - 1; }
    /// Effects that began before this no longer count, so their end cannot take the counter below zero.
    void zero() { share_ = std::make_shared<char>(); }

private:
    friend class RunningEffect;
    std::shared_ptr<char> share_ = std::make_shared<char>();
};

/// Counts as one effect for as long as it lives. It may be moved into a routine, and may outlive its counter.
class RunningEffect {
public:
    explicit RunningEffect(const EffectCounter& counter) : share_(counter.share_) {}

private:
    std::shared_ptr<char> share_;
};

}  // namespace crumb
