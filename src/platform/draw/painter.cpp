#include "platform/draw/painter.h"

#include <algorithm>
#include <bit>

#include "platform/scene/camera.h"
#include "platform/scene/world.h"

namespace crumb {
namespace {

Rect onScreen(const Transform& screen, Rect area) {
    return Rect::around(Vec2{screen.apply(Vec3{area.centre(), 0})}, area.size() * Vec2{screen.scale});
}

const Camera* perspectiveOf(Layer layer) {
    const Camera* camera = Camera::of(layer);
    return camera && camera->lens ? camera : nullptr;
}

}  // namespace

Placement Placement::of(const Node& child) const {
    Transform local = child.localTransform();
    local.scale *= Vec3{child.drawScale, child.drawScale, 1};
    Placement place{world * local,      {}, clip, child.layer.value_or(layer), order + child.sortingOrder,
                    alpha * child.alpha};
    const bool sameCamera = place.layer == layer && child.parent();
    place.perspective = sameCamera ? perspective : perspectiveOf(place.layer);
    if (place.perspective) {
        place.depth = place.perspective->depthOf(place.world.position);
        place.screen = place.perspective->planeToScreen(place.depth) * place.world;
    } else {
        place.depth = place.world.position.z;
        place.screen = sameCamera ? screen * local : Camera::toScreen(place.layer) * place.world;
    }
    if (child.clipSize != Vec2{0})
        place.clip = clip.clippedTo(onScreen(place.screen, Rect::around(child.clipCentre, child.clipSize)));
    return place;
}

Placement Placement::from(const Node& node) {
    return (node.parent() ? from(*node.parent()) : Placement{}).of(node);
}

DrawList Painter::paintWorld() {
    // The picture changes little from one frame to the next, and neither does its length.
    static std::size_t lastLength = 0;
    Painter painter;
    painter.items_.reserve(lastLength);
    painter.keys_.reserve(lastLength);
    painter.paint(world().root(), {});
    lastLength = painter.items_.size();
    std::ranges::sort(painter.keys_);
    DrawList list;
    list.reserve(painter.items_.size());
    for (const PaintOrder& key : painter.keys_) list.push_back(std::move(painter.items_[key.depthAndIndex & ~0U]));
    return list;
}

void Painter::paint(Node& node, const Placement& parent) {
    // Most nodes hold only components that never paint, which are then passed by without a look.
    constexpr std::size_t kMarked = 64;
    const std::size_t count = node.components_.size();
    const auto component = [&node](std::size_t i) -> Component& {
        return i < Node::kComponentsAtHand ? *node.atHand_[i] : *node.components_[i];
    };
    const auto unpainted = [&node](std::size_t i) { return i < kMarked && (node.unpainted_ >> i & 1) != 0; };
    const bool paints = count >= kMarked || node.unpainted_ != (std::uint64_t{1} << count) - 1;
    // What painting reads is scattered in memory, which no cache holds from one frame to the next. It is asked for
    // ahead, a generation at a time: the children now, what they point to once they have come, and this node's own
    // components in case its parent could not ask in time.
    for (std::size_t i = 0; paints && i < count; ++i) {
        if (!unpainted(i)) __builtin_prefetch(&component(i).live_);
    }
    for (const auto& child : node.children_) {
        __builtin_prefetch(&child->localPosition);
        __builtin_prefetch(&child->components_);
        __builtin_prefetch(&child->active_);
    }
    for (std::size_t i = 0; paints && i < count; ++i) {
        Component& posing = component(i);
        if (!unpainted(i) && posing.live_ && posing.poses_) posing.onPose();
    }
    // Faded out or shrunk to nothing, as a level's score labels wait, a node shows nothing, whatever its parent.
    if (node.alpha <= 0 || node.drawScale == 0 || node.localScale.x == 0 || node.localScale.y == 0) return;
    const Placement place = parent.of(node);
    if (place.alpha <= 0 || place.screen.scale.x == 0 || place.screen.scale.y == 0) return;
    place_ = place;
    if (place.perspective) {
        const Lens& lens = *place.perspective->lens;
        place_.alpha *= lens.sees(place.depth) ? lens.clearness(place.depth) : 0;
    }
    for (std::size_t i = 0; paints && i < count; ++i) {
        const Component& drawing = component(i);
        if (unpainted(i) || !drawing.live_) continue;
        if (drawing.draws_) drawing.onDraw(*this);
        if (!drawing.poses_ && !drawing.draws_ && i < kMarked) node.unpainted_ |= std::uint64_t{1} << i;
    }
    for (const auto& child : node.children_) {
        if (!child->active_) continue;
        __builtin_prefetch(child->children_.data());
        const std::size_t atHand = std::min(child->components_.size(), Node::kComponentsAtHand);
        for (std::size_t i = 0; i < atHand; ++i) {
            if ((child->unpainted_ >> i & 1) == 0) __builtin_prefetch(&child->atHand_[i]->live_);
        }
    }
    for (const auto& child : node.children_) {
        if (child->active_) paint(*child, place);
    }
}

void Painter::shapeAtDepth(Shape shape, float depth) {
    // Nearer sorts later. Flipping the sign bit, and every bit of a negative number, keeps floats in order as
    // unsigned numbers; minus zero is zero.
    const float nearness = depth == 0 ? 0 : -depth;
    const auto bits = std::bit_cast<std::uint32_t>(nearness);
    const std::uint64_t sorted = (bits >> 31) != 0 ? ~bits : bits | 1U << 31;
    const auto order = static_cast<std::uint32_t>(place_.order) ^ 1U << 31;
    keys_.push_back({static_cast<std::uint64_t>(place_.layer) << 32 | order, sorted << 32 | items_.size()});
    items_.push_back({std::move(shape), place_.clip});
}

void Painter::sprite(const Sprite& picture, Vec2 centre, Vec2 size, Color color, float angle) {
    const Transform shown = place_.screen * Transform{.position = {centre, 0}, .angle = angle};
    const Vec2 scale{shown.scale};
    const Vec2 reach = shown.angle == 0 ? size * scale : Vec2{glm::length(size * scale)};
    color.a *= place_.alpha;
    if (color.a <= 0 || !Rect::around(Vec2{shown.position}, reach).overlaps(place_.clip)) return;
    shape(SpriteDraw{&picture, Vec2{shown.position}, size * scale, shown.angle, color, std::abs(scale.y)});
}

void Painter::spritePart(const Sprite& picture, Vec2 centre, Vec2 size, Color color, Rect part) {
    const Rect whole = std::exchange(place_.clip, place_.clip.clippedTo(onScreen(place_.screen, part)));
    sprite(picture, centre, size, color);
    place_.clip = whole;
}

void Painter::rect(Rect area, Color color) {
    const Rect shown = onScreen(place_.screen, area);
    if (shown.overlaps(place_.clip))
        shape(RectDraw{shown.clippedTo(place_.clip), color.withAlpha(color.a * place_.alpha)});
}

void Painter::text(const std::string& text, const TextStyle& style) {
    const Transform& screen = place_.screen;
    // Only the canvas can measure text; no letter is wider than the font's size.
    const Vec2 unboxed{2 * style.size * static_cast<float>(text.size())};
    const Vec2 reach = glm::mix(unboxed, 2.F * style.box, glm::greaterThan(style.box, Vec2{0}));
    if (place_.alpha <= 0 || !onScreen(screen, Rect::around({}, reach)).overlaps(place_.clip)) return;
    shape(TextDraw{text, style, Vec2{screen.position}, Vec2{screen.scale}, screen.angle, place_.alpha});
}

}  // namespace crumb
