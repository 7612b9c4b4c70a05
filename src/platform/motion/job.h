// What routines and tweens have in common: a node owns them, and the scheduler calls them when they fall due.
#pragma once

#include "platform/core/ref.h"

namespace crumb {

class Node;

class Job : public Tracked {
public:
    /// Ends it without its completion. Safe from inside itself.
    void cancel();

    virtual bool isRoutine() const = 0;

protected:
    friend class Scheduler;

    virtual void onDue() = 0;
    virtual void onCancel() {}

    Node* owner_ = nullptr;
};

}  // namespace crumb
