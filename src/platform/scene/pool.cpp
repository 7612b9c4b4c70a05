/*
 * Builds nodes from templates and recycles them through named pools. A spawn takes a put-away node
 * from its recipe's stock, or builds one when there is none; a despawn hides the node and hangs it
 * below the pool's own. The recipe's address joins the two: it is the stock's key and the mark on
 * each node that a spawn builds.
 */
#include "platform/scene/pool.h"

#include <map>

#include "platform/motion/scheduler.h"
#include "platform/scene/world.h"

namespace crumb {
namespace {

struct Pools {
    std::map<std::string, Ref<Pool>, std::less<>> byName;
};

}  // namespace

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)})) {}

Node& Template::instantiate(Node& parent, std::optional<Vec3> position) const {
    return parent.addChild(recipe_->name, [&](Node& node) {
        recipe_->build(node);
        if (position) node.setPosition(*position);
    });
}

Pool& Pool::named(std::string_view name) {
    auto& pools = processWide<Pools>().byName;
    // A pool that died with its scene leaves an empty Ref under its name; that counts as not found
    // and is overwritten below.
    if (const auto found = pools.find(name); found != pools.end() && found->second) return *found->second;
    Pool& pool = world().scene().addChild("Pool " + std::string{name}).hidden().add<Pool>();
    pools[std::string{name}] = pool;
    return pool;
}

Node& Pool::spawn(const Template& from, std::optional<Vec3> position) {
    return spawn(from, world().scene(), position);
}

Node& Pool::spawn(const Template& from, Node& parent, std::optional<Vec3> position) {
    Stock& stock = stocks_[from.recipe_.get()];
    // Spares destroyed in the meantime leave empty Refs, and reuse dereferences the last one
    // unchecked.
    std::erase_if(stock.spare, [](const Ref<Node>& spare) { return !spare; });
    if (!stock.spare.empty()) return reuse(stock, parent, position);
    return parent.addChild(from.name(), [&](Node& made) {
        from.recipe_->build(made);
        made.madeFrom_ = from.recipe_.get();
        // Holding the template keeps the recipe alive, so no later recipe can get the same address
        // and be handed this stock.
        stock.from = from;
        // Taken before the caller's position is applied, or that one-off place would become the
        // default.
        stock.place = made.localTransform();
        stock.alpha = made.alpha;
        stock.sortingOrder = made.sortingOrder;
        stock.clipSize = made.clipSize;
        stock.clipCentre = made.clipCentre;
        if (position) made.setPosition(*position);
    });
}

Node& Pool::reuse(Stock& stock, Node& parent, std::optional<Vec3> position) {
    Node& spare = *stock.spare.back();
    stock.spare.pop_back();
    spare.setParent(parent, false);
    spare.localPosition = stock.place.position;
    spare.localScale = stock.place.scale;
    spare.angle = stock.place.angle;
    spare.alpha = stock.alpha;
    spare.sortingOrder = stock.sortingOrder;
    // A clip that was being moved when the node was put away would hide it wherever it goes next.
    spare.clipSize = stock.clipSize;
    spare.clipCentre = stock.clipCentre;
    if (position) spare.setPosition(*position);
    spare.setActive(true);
    return spare;
}

void Pool::despawn(Node& used) {
    // A second despawn would list the node as spare twice, and two spawns would then share it.
    if (used.dying_ || used.parent() == &node()) return;
    const auto stock = stocks_.find(used.madeFrom_);
    if (stock == stocks_.end()) return used.destroy();
    used.setActive(false);
    used.cancelJobs([](const Job&) { return true; });
    // Must precede the new Ref in `spare`, which would otherwise read as absent too.
    used.forgetRefs();
    used.setParent(node(), false);
    stock->second.spare.emplace_back(used);
}

void Pool::despawnAfter(Node& used, float delay) {
    scheduler().startTimer(used, delay, [this, &used] { despawn(used); });
}

}  // namespace crumb
