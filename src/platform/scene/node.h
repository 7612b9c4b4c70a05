// The scene graph: named nodes that stand in their parent's space and own their children and components.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace crumb {

class Collider;
class Job;

/// Which camera shows a node, from back to front. The main one shows the board or the curved map.
enum class Layer { Backdrop, Main, Interface };

/// Fills a fresh node. Its components are created only when it returns, so it can set their fields first.
using Builder = std::function<void(Node&)>;

class Node final : public Tracked {
public:
    ~Node() override;

    // `name` and `tag` come last, away from what painting reads of every node in every frame.

    Vec3 localPosition{0};
    Vec3 localScale{1};
    float angle = 0;      ///< Degrees, anticlockwise.
    float alpha = 1;      ///< Fades the children too.
    float drawScale = 1;  ///< Scales only the picture, so it never fights a tween of `localScale`.
    /// Added to the parent's. Higher orders are drawn later and touched first; within one order smaller z is nearer,
    /// and then later nodes of the tree.
    int sortingOrder = 0;
    std::optional<Layer> layer;  ///< The parent's when unset.
    Vec2 clipSize{0};            ///< When set, nothing below this node shows or is touched outside a box of this size.
    Vec2 clipCentre{0};          ///< Of that box, in the node's own units.
    bool touchable = true;       ///< False switches off every collider below this node.

    // Placing, chained while building: `parent.addChild("star").at(40, 0).scaled(0.5F)`.
    Node& at(float x, float y);
    Node& at(Vec2 place) { return at(place.x, place.y); }
    Node& scaled(float factor);
    Node& ordered(int order);
    Node& hidden();

    Vec3 position() const;
    void setPosition(Vec3 world);
    Transform localTransform() const { return {localPosition, localScale, angle}; }
    Transform worldTransform() const;
    Layer shownLayer() const;

    /// This node's own switch.
    bool activeSelf() const { return activeSelf_; }
    /// This node and all its ancestors are switched on.
    bool active() const { return active_; }
    void setActive(bool active);

    Node* parent() const { return parent_; }
    Node& addChild(std::string childName);
    Node& addChild(std::string childName, const Builder& build);
    /// Becomes the last child of `newParent`, staying where it is in the world unless told otherwise.
    void setParent(Node& newParent, bool keepWorldPlace = true);
    /// A snapshot, safe to walk while children come and go.
    std::vector<Node*> children() const;
    /// A child, or with slashes a child's child; hidden ones too.
    Node* find(std::string_view path) const;
    /// The same for a child that the scene is known to have; throws when it has not.
    Node& child(std::string_view path) const;
    /// The first node of that name at any depth.
    Node* findDescendant(std::string_view wanted) const;
    /// This node and all below it, parents first. `visit` must not add, move or remove nodes.
    void forEach(const std::function<void(Node&)>& visit);
    /// Grows whenever a component is added anywhere or a node is switched on or off, so that what a search of the tree
    /// did not find can be remembered until then.
    static long treeChanges();

    /// On an active node outside a `Builder`, the component is created before this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& getOrAdd() {
        T* found = get<T>();
        return found ? *found : add<T>();
    }
    /// On this node or below it, hidden ones too.
    template <class T>
    std::vector<T*> getAll() {
        std::vector<T*> all;
        forEach([&all](Node& node) {
            if (T* found = node.get<T>()) all.push_back(found);
        });
        return all;
    }
    template <class T>
    T* getInChildren() {
        if (T* own = get<T>()) return own;
        const auto all = getAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* getInParents() const {
        T* own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }

    /// Ends this node and all below it at once, and every `Ref` to them. Their memory stays to the end of the frame,
    /// so the caller may be one of them.
    void destroy();
    void destroyAfter(float delay);
    bool destroyed() const { return expired(); }
    /// Moves it out of the scene, to where scene changes leave it alone.
    void surviveScenes();

    void cancelTweens();
    /// The first one added; a node has no use for a second.
    Collider* collider() const { return collider_; }

    /// Has the node painted again in the next picture, with all below it. Its own fields, its components' looks and
    /// its children are watched already; this is for a picture that depends on anything else.
    void markChanged();
    /// What changes the node's fields or its components' looks in this frame is the steady motion of something at
    /// rest, as a looping tween's or a pose's, which the window may show at a lower rate.
    void moveSteadily() { movesSteadily_ = true; }
    /// Grows with every mark but those of steady motion.
    static long marksMade();

private:
    /// What the node's place and look in a picture depend on, of its own fields.
    struct Fields {
        Vec3 position{0};
        Vec3 scale{1};
        float angle = 0;
        float alpha = 1;
        float drawScale = 1;
        int order = 0;
        std::optional<Layer> layer;
        Vec2 clipSize{0};
        Vec2 clipCentre{0};

        bool operator==(const Fields&) const = default;
    };
    /// What painting keeps of the node between pictures.
    struct PaintRecord;
    struct DropPaintRecord {
        void operator()(PaintRecord* record) const;
    };

    friend class World;
    friend class Scheduler;
    friend class Component;
    friend class Pool;
    friend class Painter;
    friend class Input;

    Node(std::string nodeName, Node* parent);

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> detach();
    void refreshActive();
    void spreadActive();
    void announceActive();
    void cancelJobs(const std::function<bool(const Job&)>& which);
    /// A mark of steady motion, which `marksMade` does not count.
    void markChangedSteadily();
    /// Every active node, with its fields when painting last looked, for painting to look over without walking the
    /// tree.
    struct Watched {
        Node* node;
        Fields seen;
    };
    static std::vector<Watched>& watchedNodes();
    void watch(bool watched);
    void sendDestroy();
    void expireAll();

    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // The first components once more, in the node itself: painting visits them in every frame, and reading the list
    // would be one more wait on memory for every node.
    static constexpr std::size_t kComponentsAtHand = 4;
    std::array<Component*, kComponentsAtHand> atHand_{};
    std::uint64_t unpainted_ = 0;  // bit i: the component i neither poses nor draws
    bool activeSelf_ = true;
    bool active_;
    bool dying_ = false;
    // Marks of change, which painting clears: this node or its components changed, or something below it did. Beside
    // them, what painting reads of each child of a node on the way to a change.
    bool changed_ = true;
    bool changedBelow_ = true;
    bool inPicture_ = false;  // its items are in the last picture, counted from its parent's first by `paintedFrom_`
    bool showsChildren_ = false;
    bool movesSteadily_ = false;
    std::uint32_t paintedFrom_ = 0;
    std::uint32_t ownItems_ = 0;
    std::uint32_t allItems_ = 0;  // its own and those of all below it
    std::vector<std::unique_ptr<Job>> jobs_;
    Collider* collider_ = nullptr;
    const void* madeFrom_ = nullptr;  // the template, for a node of a pool

    Fields fields() const {
        return {localPosition, localScale, angle, alpha, drawScale, sortingOrder, layer, clipSize, clipCentre};
    }
    static constexpr std::size_t kUnwatched = ~std::size_t{0};
    std::size_t watchedAt_ = kUnwatched;
    std::unique_ptr<PaintRecord, DropPaintRecord> painted_;

public:
    std::string name;
    std::string tag;
};

}  // namespace crumb
