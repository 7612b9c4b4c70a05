// How other threads reach the game: they post an answer, and the next frame hands it over on the main thread.
#pragma once

#include <functional>

#include "platform/core/ref.h"

namespace crumb {

/// From any thread; the `Ref` itself must have been taken on the main one. Dropped if `receiver` is gone by then.
void postAnswer(Ref<Tracked> receiver, std::function<void()> answer);

/// A step of every frame: runs what was posted before it began, in order.
void deliverAnswers();

/// Held by work on another thread until it has posted its answer.
class AwaitedAnswer {
public:
    AwaitedAnswer();
    AwaitedAnswer(const AwaitedAnswer&) : AwaitedAnswer() {}
    AwaitedAnswer& operator=(const AwaitedAnswer&) = default;
    ~AwaitedAnswer();
};

/// Blocks until no answer is awaited. Headless frames do this first, because they outrun any server.
void awaitAnswers();

}  // namespace crumb
