#include "platform/core/answers.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace crumb {
namespace {

struct Answer {
    Ref<Tracked> receiver;
    std::function<void()> deliver;
};

struct Mailbox {
    std::mutex lock;
    std::condition_variable allAnswered;
    std::vector<Answer> answers;
    int awaited = 0;
};

/// Other threads may reach for it at any moment, so it is neither destroyed nor reset. It need not be: a reset takes
/// away every receiver.
Mailbox& mailbox() {
    static auto* const box = new Mailbox;
    return *box;
}

std::vector<Answer> takeAnswers() {
    const std::scoped_lock guard{mailbox().lock};
    return std::exchange(mailbox().answers, {});
}

}  // namespace

void postAnswer(Ref<Tracked> receiver, std::function<void()> answer) {
    const std::scoped_lock guard{mailbox().lock};
    mailbox().answers.push_back({receiver, std::move(answer)});
}

void deliverAnswers() {
    for (const Answer& answer : takeAnswers()) {
        if (answer.receiver) answer.deliver();
    }
}

AwaitedAnswer::AwaitedAnswer() {
    const std::scoped_lock guard{mailbox().lock};
    ++mailbox().awaited;
}

AwaitedAnswer::~AwaitedAnswer() {
    const std::scoped_lock guard{mailbox().lock};
    if (--mailbox().awaited == 0) mailbox().allAnswered.notify_all();
}

void awaitAnswers() {
    std::unique_lock guard{mailbox().lock};
    mailbox().allAnswered.wait(guard, [] { return mailbox().awaited == 0; });
}

}  // namespace crumb
