// Templates, and the named pools that reuse the nodes made from them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/node.h"

namespace crumb {

/// A recipe for a node. Cheap to copy; copies count as the same template. A default one is "not set".
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe_ != nullptr; }
    const std::string& name() const { return recipe_->name; }

    /// A new child of `parent`, placed as the builder places it or at a world position.
    Node& instantiate(Node& parent, std::optional<Vec3> position = {}) const;

private:
    friend class Pool;

    struct Recipe {
        std::string name;
        Builder build;
    };

    std::shared_ptr<const Recipe> recipe_;
};

/// Lives as long as the scene. A node that comes back is hidden and loses its tweens and routines, and every `Ref` to
/// the node itself reads as absent; refs to its components and children, its own wiring, stay good.
class Pool final : public Component {
public:
    /// The scene's pool of that name, made on first use.
    static Pool& named(std::string_view name);

    /// Like `Template::instantiate`. A reused node has the place, scale, angle, alpha and order it was built with.
    Node& spawn(const Template& from, Node& parent, std::optional<Vec3> position = {});
    /// The same under the scene's root.
    Node& spawn(const Template& from, std::optional<Vec3> position = {});
    /// A node that did not come from this pool is destroyed.
    void despawn(Node& used);
    void despawnAfter(Node& used, float delay);

private:
    struct Stock {
        Template from;
        Transform place;
        float alpha = 1;
        int sortingOrder = 0;
        Vec2 clipSize{0};
        Vec2 clipCentre{0};
        std::vector<Ref<Node>> spare;
    };

    static Node& reuse(Stock& stock, Node& parent, std::optional<Vec3> position);

    std::unordered_map<const void*, Stock> stocks_;
};

}  // namespace crumb
