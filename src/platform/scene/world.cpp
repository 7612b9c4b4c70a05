/*
 * Runs the steps of a frame and keeps the lists they work on. Components wait in lists of Refs, so
 * one destroyed between two steps is skipped rather than touched. Destroyed nodes stay in memory
 * until freeDestroyed, which comes last in update.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <utility>

#include "platform/motion/scheduler.h"

namespace crumb {

World::World()
    : root_(new Node{"world", nullptr}), scene_(&root_->addChild("scene")), lasting_(&root_->addChild("lasting")) {}

World::~World() = default;

void World::build(const std::function<void()>& build) {
    ++buildDepth_;
    build();
    // In nested builds the outermost alone releases the held components: at depth 2, the inner
    // return leaves 1 and stops here.
    if (--buildDepth_ > 0) return;
    for (const Ref<Component>& component : std::exchange(held_, {})) {
        if (!component) continue;
        component->held_ = false;
        component->refresh();
    }
}

void World::beginFrame(float realSeconds) {
    GameTime& time = gameTime();
    time.realDelta = realSeconds;
    // At scale 0.5 a real 0.02 s gives 0.01 s of game time; at 0 game time stands still while
    // realNow runs on.
    time.delta = realSeconds * time.scale;
    time.realNow += time.realDelta;
    time.now += time.delta;
    ++time.frameCount;
    scheduler().beginFrame();
}

void World::update() {
    startComponents();
    updateComponents();
    scheduler().run();
    // A call may ask for another.
    while (!atUpdateEnd_.empty()) {
        // The list is swapped out first, since a call that adds to it would otherwise upset the
        // loop.
        for (const auto& call : std::exchange(atUpdateEnd_, {})) call();
    }
    freeDestroyed();
}

void World::atUpdateEnd(std::function<void()> call) {
    atUpdateEnd_.push_back(std::move(call));
}

void World::startComponents() {
    // By index: what a starting component makes starts in this same pass.
    std::size_t next = 0;
    while (next < unstarted_.size()) {
        Component* component = unstarted_[next++].get();
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        updating_.emplace_back(component);
        component->onStart();
    }
    unstarted_.clear();
}

void World::updateComponents() {
    std::erase_if(updating_, [](const Ref<Component>& component) { return !component || !component->updates_; });
    // startComponents must not run inside an onUpdate: it appends to this list and could
    // invalidate the loop.
    for (const Ref<Component>& component : updating_) {
        if (component && component->live_) component->onUpdate();
    }
}

void World::freeDestroyed() {
    scheduler().freeRetired();
    // All are taken out of the tree before any is freed: one may lie below another.
    std::vector<std::unique_ptr<Node>> detached;
    detached.reserve(destroyed_.size());
    for (Node* node : destroyed_) detached.push_back(node->detach());
    destroyed_.clear();
}

void World::sendToAll(const std::function<void(Component&)>& send) {
    std::vector<Ref<Component>> all;
    root_->forEach([&all](Node& node) {
        for (const auto& component : node.components_) all.emplace_back(*component);
    });
    for (const Ref<Component>& component : all) {
        if (component && component->live_) send(*component);
    }
}

void World::sendApplicationPause(bool paused) {
    sendToAll([paused](Component& component) { component.onApplicationPause(paused); });
}

void World::sendApplicationQuit() {
    sendToAll([](Component& component) { component.onApplicationQuit(); });
}

void World::renew(Node*& top) {
    top->destroy();
    // Reads the name of the destroyed node, so it must come before freeDestroyed.
    top = &root_->addChild(top->name);
    freeDestroyed();
}

void World::clear() {
    // An exception leaving build() skips its decrement, and a depth stuck above 0 would hold back
    // later components for good.
    buildDepth_ = 0;
    atUpdateEnd_.clear();
    renew(scene_);
    renew(lasting_);
    sceneName_.clear();
}

}  // namespace crumb
