// The world's list of scenes, and the way from one to the next.

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace crumb {
namespace {

constexpr float kLoadedButHeld = 0.9F;

}  // namespace

void World::addScene(std::string name, Builder build) {
    scenes_.push_back({std::move(name), std::move(build)});
}

bool World::hasScene(std::string_view name) const {
    return std::ranges::find(scenes_, name, &SceneEntry::name) != scenes_.end();
}

void World::loadScene(std::string_view name) {
    const auto found = std::ranges::find(scenes_, name, &SceneEntry::name);
    if (found == scenes_.end()) return reportMissingAsset("scene", name);
    nextScene_ = static_cast<int>(found - scenes_.begin());
}

void World::loadScene(int index) {
    if (index < 0 || index >= std::ssize(scenes_)) return reportMissingAsset("scene", std::to_string(index));
    nextScene_ = index;
}

SceneLoad& World::loadSceneAsync(int index) {
    return backgroundLoad_.emplace(SceneLoad{.index = index});
}

// A scene is built from code in a few milliseconds, so there is nothing to fetch ahead of showing it.
void World::advanceBackgroundLoad() {
    if (!backgroundLoad_ || nextScene_) return;
    const bool loaded = backgroundLoad_->progress >= kLoadedButHeld;
    backgroundLoad_->progress = kLoadedButHeld;
    if (loaded && backgroundLoad_->allowActivation) loadScene(backgroundLoad_->index);
}

bool World::changeScene() {
    advanceBackgroundLoad();
    if (!nextScene_) return false;
    const SceneEntry entry = scenes_[*std::exchange(nextScene_, std::nullopt)];
    renew(scene_);
    backgroundLoad_.reset();
    sceneName_ = entry.name;
    build([&] { entry.build(*scene_); });
    startComponents();
    return true;
}

}  // namespace crumb
