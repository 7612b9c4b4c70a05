/*
 * Keeps the tree of nodes: ownership, places, activity, lookup and destruction. A parent owns its
 * children, and each node caches whether it and all its ancestors are switched on. Changes of
 * activity first spread through the branch and are then announced to its components, which may
 * alter the tree in response. Process-wide counters record changes of the tree and of the picture,
 * and flags on the ancestors lead to the node that changed. Destroying a node ends it at once but
 * leaves its memory to the world.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/input/collider.h"
#include "platform/motion/scheduler.h"
#include "platform/motion/tween.h"
#include "platform/scene/world.h"

namespace crumb {
namespace {

/// For loops that call into components, which may add children and components while they are called.
template <class T, class Visit>
void forEachOfGrowing(const std::vector<std::unique_ptr<T>>& items, Visit visit) {
    // An index, because an added item may move the vector's storage and invalidate iterators. The
    // size is read anew each round, so items added meanwhile are visited too.
    std::size_t next = 0;
    while (next < items.size()) visit(*items[next++]);
}

struct TreeChanges {
    long count = 0;
};

void noteTreeChange() {
    ++processWide<TreeChanges>().count;
}

}  // namespace

long Node::treeChanges() {
    return processWide<TreeChanges>().count;
}

// Never freed: nodes that are still there at exit may reach for it.
std::vector<Node::Watched>& Node::watchedNodes() {
    static auto* const all = new std::vector<Watched>;
    return *all;
}

void Node::watch(bool watched) {
    if (watched == (watchedAt_ != kUnwatched)) return;
    std::vector<Watched>& all = watchedNodes();
    if (watched) {
        watchedAt_ = all.size();
        all.push_back({this, fields()});
        return;
    }
    // The last entry takes the freed place and learns its new index. For the last entry itself
    // this changes nothing, and the reset below still marks it as unwatched.
    all[watchedAt_] = all.back();
    all[watchedAt_].node->watchedAt_ = watchedAt_;
    all.pop_back();
    watchedAt_ = kUnwatched;
}

Node::Node(std::string nodeName, Node* parent)
    : parent_(parent), active_(!parent || parent->active_), name(std::move(nodeName)) {
    watch(active_);
    markChanged();
}

Node::~Node() {
    watch(false);
}

namespace {

struct MarksMade {
    long count = 0;
};

}  // namespace

long Node::marksMade() {
    return processWide<MarksMade>().count;
}

void Node::markChanged() {
    ++processWide<MarksMade>().count;
    markChangedSteadily();
}

void Node::markChangedSteadily() {
    changed_ = true;
    for (Node* above = parent_; above; above = above->parent_) above->changedBelow_ = true;
}

Node& Node::at(float x, float y) {
    localPosition = {x, y, localPosition.z};
    return *this;
}

Node& Node::scaled(float factor) {
    localScale = {factor, factor, localScale.z};
    return *this;
}

Node& Node::ordered(int order) {
    sortingOrder = order;
    return *this;
}

Node& Node::hidden() {
    setActive(false);
    return *this;
}

Vec3 Node::position() const {
    Vec3 point = localPosition;
    // The node's own scale and angle do not move its origin, so only those of its ancestors are
    // applied.
    for (const Node* above = parent_; above; above = above->parent_) point = above->localTransform().apply(point);
    return point;
}

void Node::setPosition(Vec3 world) {
    localPosition = parent_ ? parent_->worldTransform().unapply(world) : world;
}

Transform Node::worldTransform() const {
    Transform place = localTransform();
    // The root is never moved.
    for (const Node* above = parent_; above && above->parent_; above = above->parent_) {
        place = above->localTransform() * place;
    }
    return place;
}

Layer Node::shownLayer() const {
    if (layer) return *layer;
    return parent_ ? parent_->shownLayer() : Layer::Main;
}

void Node::setActive(bool active) {
    // A callback during destruction cannot switch the node back on.
    if (dying_) return;
    activeSelf_ = active;
    refreshActive();
}

void Node::refreshActive() {
    // Switching on a node under a hidden parent stops here: it stays inactive, and only its own
    // switch has changed. The parent is read unchecked, so this is not for the root.
    if (active_ == (activeSelf_ && parent_->active_)) return;
    // The whole branch knows its new state before any of it is told.
    noteTreeChange();
    markChanged();
    spreadActive();
    announceActive();
}

void Node::spreadActive() {
    active_ = activeSelf_ && parent_->active_;
    watch(active_);
    for (const auto& child : children_) {
        // A child switched off by itself was inactive before and stays so, with all below it.
        if (child->activeSelf_) child->spreadActive();
    }
}

void Node::announceActive() {
    // Routines end before the components hear that they are disabled, so none started earlier is
    // still running in `onDisable`.
    if (!active_) cancelJobs(&Job::isRoutine);
    forEachOfGrowing(components_, [](Component& component) { component.refresh(); });
    forEachOfGrowing(children_, [](Node& child) { child.announceActive(); });
}

Node& Node::addChild(std::string childName) {
    return *children_.emplace_back(new Node{std::move(childName), this});
}

Node& Node::addChild(std::string childName, const Builder& build) {
    Node& added = addChild(std::move(childName));
    world().build([&] { build(added); });
    return added;
}

// Hands ownership to the caller, and dropping the result frees the node. `parent_` still names the
// old parent until the caller replaces it.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto found = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*found);
    siblings.erase(found);
    // What it showed goes; its parent and the rest are as they were.
    ++processWide<MarksMade>().count;
    for (Node* above = parent_; above; above = above->parent_) above->changedBelow_ = true;
    return self;
}

// The new parent must not be this node or one below it, as the branch would then own itself. With
// the same parent, the node only moves to the last place.
void Node::setParent(Node& newParent, bool keepWorldPlace) {
    if (dying_) return;
    if (keepWorldPlace && &newParent != parent_) {
        const Transform own = worldTransform();
        const Transform above = newParent.worldTransform();
        localPosition = above.unapply(own.position);
        // Divides by the parent's scale: a world scale of 2 under a parent scaled by 4 becomes
        // 0.5.
        localScale = Transform{.scale = above.scale}.unapply(own.scale);
        angle = own.angle - above.angle;
    }
    std::unique_ptr<Node> self = detach();
    newParent.children_.push_back(std::move(self));
    parent_ = &newParent;
    // Its items in the last picture, if any, were counted among those of its old parent.
    inPicture_ = false;
    markChanged();
    // The new parent may differ in activity from the old one, so the branch may be switched on or
    // off here.
    refreshActive();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> living;
    living.reserve(children_.size());
    for (const auto& child : children_) {
        if (!child->destroyed()) living.push_back(child.get());
    }
    return living;
}

Node* Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->destroyed() || child->name != path.substr(0, slash)) continue;
        // For "panel/title" the first living child named "panel" decides. If it has no "title" the
        // result is null, even when a later sibling of the same name has one.
        return slash == std::string_view::npos ? child.get() : child->find(path.substr(slash + 1));
    }
    return nullptr;
}

Node& Node::child(std::string_view path) const {
    Node* found = find(path);
    if (!found) throw std::logic_error("node \"" + name + "\" has no child \"" + std::string{path} + '"');
    return *found;
}

Node* Node::findDescendant(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->destroyed()) continue;
        if (child->name == wanted) return child.get();
        // Goes depth first, so a match deep under an earlier child comes before a later direct
        // child.
        if (Node* found = child->findDescendant(wanted)) return found;
    }
    return nullptr;
}

void Node::forEach(const std::function<void(Node&)>& visit) {
    // A destroyed node hides its whole branch from the visit.
    if (destroyed()) return;
    visit(*this);
    for (const auto& child : children_) child->forEach(visit);
}

Component& Node::attach(std::unique_ptr<Component> component) {
    noteTreeChange();
    Component& added = *components_.emplace_back(std::move(component));
    if (components_.size() <= kComponentsAtHand) atHand_[components_.size() - 1] = &added;
    // Set before `refresh`, since `onCreate` may already ask for its node.
    added.node_ = this;
    markChanged();
    if (!collider_) collider_ = dynamic_cast<Collider*>(&added);
    // Inside a builder the component is held, and `refresh` returns without creating it, so the
    // builder can still set its fields.
    added.held_ = world().buildDepth_ > 0;
    if (added.held_) world().held_.emplace_back(added);
    added.refresh();
    return added;
}

void Node::destroy() {
    if (dying_) return;
    // The whole branch is marked before any callback, so a nested `destroy` or `setActive` on it
    // does nothing. `onDisable` and `onDestroy` then run while references still hold, and only
    // afterwards do these expire.
    forEach([](Node& node) { node.dying_ = true; });
    activeSelf_ = false;
    refreshActive();
    sendDestroy();
    expireAll();
    world().destroyed_.push_back(this);
}

void Node::sendDestroy() {
    forEachOfGrowing(components_, [](Component& component) {
        // Clearing the flag first allows one `onDestroy` at most, and a component that was never
        // created gets none.
        if (std::exchange(component.created_, false)) component.onDestroy();
    });
    forEachOfGrowing(children_, [](Node& child) { child.sendDestroy(); });
}

void Node::expireAll() {
    expire();
    cancelJobs([](const Job&) { return true; });
    for (const auto& component : components_) component->expire();
    for (const auto& child : children_) child->expireAll();
}

void Node::destroyAfter(float delay) {
    scheduler().startTimer(*this, delay, [this] { destroy(); });
}

void Node::surviveScenes() {
    // An inherited layer is fixed before the move, as the new parent may show another one.
    layer = shownLayer();
    setParent(world().lasting());
}

void Node::cancelTweens() {
    cancelJobs([](const Job& job) { return dynamic_cast<const Tween*>(&job) != nullptr; });
}

void Node::cancelJobs(const std::function<bool(const Job&)>& which) {
    if (jobs_.empty()) return;
    // Chosen first: ending one job runs destructors that may end others.
    std::vector<Job*> chosen;
    for (const auto& job : jobs_) {
        if (which(*job)) chosen.push_back(job.get());
    }
    for (Job* job : chosen) job->cancel();
}

}  // namespace crumb
