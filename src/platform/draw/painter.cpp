#include "platform/draw/painter.h"

#include <algorithm>
#include <bit>

#include "platform/motion/scheduler.h"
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

/// What a node's children stand in, when it was last painted.
struct Node::PaintRecord {
    Placement place;
};

void Node::DropPaintRecord::operator()(PaintRecord* record) const {
    delete record;
}

/// The last picture, as painting keeps it.
struct Painter::Kept {
    long serial = -1;  ///< None before the first.
    DrawList items;    ///< In the order painted.
    std::vector<PaintOrder> keys;
    std::vector<std::int32_t> sortedAt;  ///< The place of each item in the picture.
    std::vector<PaintOrder> order;       ///< The keys in the picture's order.
    std::vector<float> view;             ///< Of the cameras.
    long marksMade = 0;                  ///< When it was painted.
    /// Nothing but steady motion had changed since the picture before it.
    bool steady = false;
};

namespace {

constexpr std::uint64_t kIndexBits = 0xffffffffU;

/// All that the cameras give every node: when it changes, everything is painted again.
std::vector<float> viewOfCameras() {
    std::vector<float> view;
    const auto add = [&view](const Transform& place) {
        view.insert(view.end(), {place.position.x, place.position.y, place.position.z, place.scale.x, place.scale.y,
                                 place.scale.z, place.angle});
    };
    for (const Layer layer : {Layer::Backdrop, Layer::Main, Layer::Interface}) {
        const Camera* camera = Camera::of(layer);
        // Which camera it is, in a number that a float holds exactly.
        view.push_back(static_cast<float>(reinterpret_cast<std::uintptr_t>(camera) >> 4 & 0xffffff));
        add(Camera::toScreen(layer));
        if (!camera || !camera->lens) continue;
        const Lens& lens = *camera->lens;
        const Vec3 at = camera->node().position();
        const glm::vec4 offset = globalVector("_Offset");
        view.insert(view.end(), {at.x, at.y, at.z, lens.focalLength, lens.vanishingPoint.x, lens.vanishingPoint.y,
                                 lens.nearClip, lens.seenFrom, lens.hazeFrom, lens.seenUntil, lens.bendDistance,
                                 offset.x, offset.y, offset.z, offset.w});
    }
    return view;
}

}  // namespace

Node::PaintRecord& Painter::recordOf(Node& node) {
    if (!node.painted_) node.painted_.reset(new Node::PaintRecord);
    return *node.painted_;
}

void Painter::markChanges() {
    // Each node and component is a wait on memory, and these are asked for well ahead, all their fields at once.
    constexpr std::size_t kAhead = 12;
    constexpr std::size_t kLine = 64;
    const auto askAhead = [](const void* first, const void* last) {
        __builtin_prefetch(first);
        __builtin_prefetch(static_cast<const char*>(last) + kLine - 1);
    };
    // Looks first, since a node's flag of steady motion, which looks may set too, is spent on its fields.
    const std::vector<Component*>& painting = Component::watched();
    for (std::size_t i = 0; i < painting.size(); ++i) {
        if (i + kAhead < painting.size()) askAhead(painting[i + kAhead], painting[i + kAhead] + 1);
        Component& drawing = *painting[i];
        // A node that shows nothing, faded out or shrunk to nothing, as a level's score labels wait, goes on showing
        // nothing whatever its look, until its own fields change.
        Node& node = *drawing.node_;
        if (!drawing.draws_ || (node.inPicture_ && !node.showsChildren_) || !drawing.lookChanged()) continue;
        if (node.movesSteadily_) {
            node.markChangedSteadily();
        } else {
            node.markChanged();
        }
    }
    std::vector<Node::Watched>& all = Node::watchedNodes();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i + kAhead < all.size()) askAhead(&all[i + kAhead].node->localPosition, &all[i + kAhead].node->clipCentre);
        Node::Watched& watched = all[i];
        Node& node = *watched.node;
        const Node::Fields now = node.fields();
        const bool steadily = std::exchange(node.movesSteadily_, false);
        if (now == watched.seen) continue;
        watched.seen = now;
        if (steadily) {
            node.markChangedSteadily();
        } else {
            node.markChanged();
        }
    }
}

bool Painter::onlyPosesChanged() {
    const Kept& kept = processWide<Kept>();
    // Right after a picture in which only steady motion had changed, and while no tween that ends is under way and
    // the scene keeps its shape, the scene is not looked over for changes, which is most of the cost of a frame that
    // is not painted. Whatever the game's own updates and routines set meanwhile shows in the next frame.
    if (!restingAfterPicture()) markChanges();
    return Node::marksMade() == kept.marksMade && viewOfCameras() == kept.view;
}

bool Painter::restingAfterPicture() {
    const Kept& kept = processWide<Kept>();
    return kept.steady && scheduler().movedOnlySteadily() && Node::marksMade() == kept.marksMade;
}

bool Painter::lookForChanges(Kept& kept) {
    std::vector<Component*>& painting = Component::watched();
    // Posing comes first, since it may change any node or look. A component that neither poses nor draws, as it
    // turns out when first asked, is not asked again.
    for (std::size_t i = 0; i < painting.size();) {
        Component& posing = *painting[i];
        if (posing.poses_) posing.onPose();
        if (posing.poses_ || posing.draws_) {
            ++i;
        } else {
            posing.watch(false);
        }
    }
    markChanges();
    std::vector<float> view = viewOfCameras();
    const bool moved = view != kept.view;
    kept.view = std::move(view);
    return moved;
}

Picture Painter::paintPicture() {
    Kept& kept = processWide<Kept>();
    const bool everything = lookForChanges(kept);
    kept.steady = !everything && Node::marksMade() == kept.marksMade;
    Painter painter;
    painter.keeping_ = true;
    painter.last_ = std::move(kept.items);
    painter.lastKeys_ = std::move(kept.keys);
    painter.items_.reserve(painter.last_.size());
    painter.keys_.reserve(painter.last_.size());
    painter.origins_.reserve(painter.last_.size());
    Node& root = world().root();
    const bool known = root.inPicture_;
    if (known && !everything && !root.changed_) {
        painter.paintBelow(root, 0);
    } else {
        painter.paint(root, {}, known ? std::optional<std::size_t>{0} : std::nullopt);
    }

    // Where every item has kept its place and its key, as when things only swing or breathe, the order is the last
    // one.
    const bool sameOrder =
        painter.keys_ == painter.lastKeys_ &&
        std::ranges::all_of(painter.origins_, [i = 0](const Origin& origin) mutable { return origin.before == i++; });
    std::vector<PaintOrder> order;
    if (sameOrder) {
        order = std::move(kept.order);
    } else {
        order = painter.keys_;
        std::ranges::sort(order);
    }
    // Numbered through the whole run, so that a canvas that outlives a reset of the world takes no picture after it
    // for one that follows what it shows.
    static long pictures = 0;
    Picture picture{.serial = ++pictures, .follows = kept.serial};
    picture.list.reserve(order.size());
    picture.origins.reserve(order.size());
    std::vector<std::int32_t> sortedAt(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t painted = order[i].depthAndIndex & kIndexBits;
        sortedAt[painted] = static_cast<std::int32_t>(i);
        picture.list.push_back(painter.items_[painted]);
        Origin origin = painter.origins_[painted];
        if (origin.before >= 0) origin.before = kept.sortedAt[static_cast<std::size_t>(origin.before)];
        picture.origins.push_back(origin);
    }
    kept.serial = picture.serial;
    kept.items = std::move(painter.items_);
    kept.keys = std::move(painter.keys_);
    kept.sortedAt = std::move(sortedAt);
    kept.order = std::move(order);
    kept.marksMade = Node::marksMade();
    return picture;
}

DrawList Painter::paintAfresh() {
    Painter painter;
    painter.paint(world().root(), {});
    std::ranges::sort(painter.keys_);
    DrawList list;
    list.reserve(painter.items_.size());
    for (const PaintOrder& key : painter.keys_)
        list.push_back(std::move(painter.items_[key.depthAndIndex & kIndexBits]));
    return list;
}

void Painter::keep(std::size_t item) {
    const std::uint64_t index = items_.size();
    items_.push_back(std::move(last_[item]));
    keys_.push_back({lastKeys_[item].layerAndOrder, (lastKeys_[item].depthAndIndex & ~kIndexBits) | index});
    origins_.push_back({static_cast<std::int32_t>(item), true});
}

void Painter::keep(Node& child, std::size_t before, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) keep(before + i);
    child.changed_ = child.changedBelow_ = false;
}

void Painter::pair(std::size_t from, std::size_t before, std::size_t count) {
    const std::size_t painted = items_.size() - from;
    for (std::size_t i = 0; i < std::min(painted, count); ++i) {
        Origin& origin = origins_[from + i];
        const PaintOrder& was = lastKeys_[before + i];
        const PaintOrder& is = keys_[from + i];
        origin.before = static_cast<std::int32_t>(before + i);
        origin.same = was.layerAndOrder == is.layerAndOrder &&
                      (was.depthAndIndex & ~kIndexBits) == (is.depthAndIndex & ~kIndexBits) &&
                      last_[before + i] == items_[from + i];
    }
}

void Painter::paintBelow(Node& node, std::size_t before) {
    const std::size_t first = items_.size();
    for (std::size_t i = 0; i < node.ownItems_; ++i) keep(before + i);
    node.changed_ = node.changedBelow_ = false;
    for (const auto& owned : node.children_) {
        if (!node.showsChildren_) break;
        Node& child = *owned;
        if (!child.active_) {
            child.inPicture_ = false;
            continue;
        }
        const std::size_t from = items_.size();
        const std::size_t childBefore = before + child.paintedFrom_;
        if (child.inPicture_ && !child.changed_ && !child.changedBelow_) {
            keep(child, childBefore, child.allItems_);
        } else if (child.inPicture_ && !child.changed_) {
            paintBelow(child, childBefore);
        } else {
            paint(child, node.painted_->place, child.inPicture_ ? std::optional{childBefore} : std::nullopt);
        }
        child.paintedFrom_ = static_cast<std::uint32_t>(from - first);
    }
    node.allItems_ = static_cast<std::uint32_t>(items_.size() - first);
}

void Painter::paint(Node& node, const Placement& parent, std::optional<std::size_t> before) {
    const std::size_t first = items_.size();
    const std::size_t lastCount = before ? node.allItems_ : 0;
    if (keeping_) {
        node.changed_ = node.changedBelow_ = false;
        node.inPicture_ = true;
        node.showsChildren_ = false;
        node.ownItems_ = 0;
    }
    // Once it is painted, its items are paired with those that stood in their place.
    struct Paired {
        Painter& painter;
        Node& node;
        std::size_t first;
        std::optional<std::size_t> before;
        std::size_t count;
        ~Paired() {
            if (!painter.keeping_) return;
            node.allItems_ = static_cast<std::uint32_t>(painter.items_.size() - first);
            if (before) painter.pair(first, *before, count);
        }
    } const paired{*this, node, first, before, lastCount};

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
    // Painting that keeps what did not change has posed everything already.
    for (std::size_t i = 0; paints && !keeping_ && i < count; ++i) {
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
    if (keeping_) {
        node.ownItems_ = static_cast<std::uint32_t>(items_.size() - first);
        node.showsChildren_ = true;
        recordOf(node).place = place;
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
        if (!child->active_) {
            if (keeping_) child->inPicture_ = false;
            continue;
        }
        const std::size_t from = items_.size();
        paint(*child, place);
        if (keeping_) child->paintedFrom_ = static_cast<std::uint32_t>(from - first);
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
    if (keeping_) origins_.emplace_back();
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
