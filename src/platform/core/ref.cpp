/*
 * Lends each `Tracked` a counter that outlives it; destruction raises the counter, which makes
 * earlier Refs read as absent, and frees it for another object.
 */
#include "platform/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace crumb {
namespace {

struct Generations {
    // A deque, because growing at the end leaves the addresses of its elements valid.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Generations& generations() {
    // Never destroyed: a static Ref may be read at any time.
    static auto* const table = new Generations;
    return *table;
}

std::uint32_t* takeGeneration() {
    auto& [all, unused] = generations();
    if (unused.empty()) return &all.emplace_back(0);
    // Reused without going back to 0, or old Refs could match again.
    std::uint32_t* generation = unused.back();
    unused.pop_back();
    return generation;
}

}  // namespace

Tracked::Tracked() : generation_(takeGeneration()) {}

Tracked::~Tracked() {
    forgetRefs();
    generations().unused.push_back(generation_);
}

void throwAbsentRef() {
    throw std::logic_error("reached through a Ref that is unset or whose target is gone");
}

}  // namespace crumb
