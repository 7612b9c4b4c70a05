// Everything that is alive: the current scene, the nodes that survive it, and the steps of a frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_time.h"
#include "platform/scene/node.h"

namespace crumb {

/// A scene that is being loaded in the background.
struct SceneLoad {
    int index = 0;
    float progress = 0;           ///< Stops at 0.9 until the scene may be shown.
    bool allowActivation = true;  ///< While false, the current scene stays.
};

class World {
public:
    World();
    ~World();

    /// The parent of the scene's top nodes.
    Node& scene() { return *scene_; }
    /// The parent of the nodes that outlive scene changes.
    Node& lasting() { return *lasting_; }

    /// The first node of that name at any depth, hidden ones too.
    Node* find(std::string_view name) { return root_->findDescendant(name); }
    /// The first component of that type on an active node. A search of the whole tree: not for every frame.
    template <class T>
    T* find() {
        const auto all = findAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> findAll() {
        auto all = root_->getAll<T>();
        std::erase_if(all, [](const T* found) { return !found->node().active(); });
        return all;
    }
    Node& root() { return *root_; }

    /// Scenes are numbered in the order they are added. The builder fills `scene()`.
    void addScene(std::string name, Builder build);
    bool hasScene(std::string_view name) const;
    const std::string& sceneName() const { return sceneName_; }
    /// The scene changes at the end of the frame; the last request wins.
    void loadScene(std::string_view name);
    void loadScene(int index);
    /// The reference is good until the scene changes.
    SceneLoad& loadSceneAsync(int index);
    bool sceneChangePending() const { return nextScene_.has_value(); }

    /// Runs `build`, holding back the creation of the components it adds until it returns.
    void build(const std::function<void()>& build);

    // A frame is: beginFrame, input and answers from outside, update, the commit of the preferences, changeScene.
    void beginFrame(float realSeconds);
    /// Starts, updates, due routines and tweens, and the freeing of what was destroyed.
    void update();
    /// Runs `call` once at the end of this frame's update, after its routines and tweens and before its changes are
    /// saved: for what must be saved as the frame leaves it, however often the frame changes it.
    void atUpdateEnd(std::function<void()> call);
    /// True when the scene did change. The new one is created and started, so it is fit to be drawn.
    bool changeScene();

    void sendApplicationPause(bool paused);
    void sendApplicationQuit();
    /// Destroys every node, the lasting ones too.
    void clear();

private:
    friend class Node;
    friend class Component;

    struct SceneEntry {
        std::string name;
        Builder build;
    };

    void startComponents();
    void updateComponents();
    void freeDestroyed();
    void renew(Node*& top);
    void advanceBackgroundLoad();
    void sendToAll(const std::function<void(Component&)>& send);

    std::unique_ptr<Node> root_;
    Node* scene_;
    Node* lasting_;

    std::vector<SceneEntry> scenes_;
    std::string sceneName_;
    std::optional<int> nextScene_;
    std::optional<SceneLoad> backgroundLoad_;

    int buildDepth_ = 0;
    std::vector<Ref<Component>> held_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> updating_;
    std::vector<Node*> destroyed_;
    std::vector<std::function<void()>> atUpdateEnd_;
};

inline World& world() {
    return processWide<World>();
}

}  // namespace crumb
