/*
 * Keeps two generators in process-wide state, so that drawing from one never shifts the sequence
 * of the other.
 */
#include "platform/core/random.h"

#include "platform/core/process_state.h"

namespace crumb {
namespace {

struct Sources {
    Random play{1};
    Random effects{2};
};

}  // namespace

Random& playRandom() {
    return processWide<Sources>().play;
}

Random& effectRandom() {
    return processWide<Sources>().effects;
}

void seedRandom(std::uint64_t seed) {
    // The complement never equals the seed, so the two engines are always seeded differently.
    processWide<Sources>() = {Random{seed}, Random{~seed}};
}

}  // namespace crumb
