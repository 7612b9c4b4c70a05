// The curved world comes in thirteen chunks, of which only the two round the camera exist at a time.
#pragma once

#include <array>
#include <functional>

#include "platform/scene/pool.h"
#include "platform/scene/visibility_hook.h"

namespace crumb {

inline constexpr int kChunkCount = 13;

/// From frontier level `kFirstFrontiers[n - 1]` on, the map opens with chunks n and n + 1.
inline constexpr std::array<int, kChunkCount - 1> kFirstFrontiers{1, 24, 47, 77, 97, 105, 116, 131, 146, 168, 187, 196};

/// On the map root. Chunks are numbered from 1, and chunk n is the child "Map<n>(Clone)".
class LevelSceneLoadingMap final : public Component {
public:
    /// The template "LevelSceneMap/Map<n>".
    std::function<Template(int chunk)> chunkTemplate;

    /// Loaded or being loaded.
    bool getMap(int id) const { return Maps.at(id); }
    void setMap(int id, bool show) { Maps.at(id) = show; }
    /// Whether the main hook of chunk `id` + 1 is in view.
    bool getTagInvisible(int id) const { return TagsInvisible.at(id); }
    void setTagInvisible(int id, bool show) { TagsInvisible.at(id) = show; }

    void LoadMap(int chunk);
    void unload(int chunk);

protected:
    void onCreate() override;

private:
    std::array<bool, kChunkCount + 1> Maps{};
    std::array<bool, kChunkCount - 1> TagsInvisible{};
};

/// A mark in the world, below the map root: coming into view, it has its chunk and the next one loaded and their two
/// neighbours released. The last chunk has none.
class LevelMapController final : public VisibilityHook {
public:
    LevelMapController(int chunk, bool isMain) : Maptag(chunk), isLoad(isMain) {}

protected:
    void onStart() override { LM = node().getInParents<LevelSceneLoadingMap>(); }
    void onBecameVisible() override;
    void onBecameInvisible() override;

private:
    void LoadMap(int chunk);
    Routine LoadingMap(int chunk);

    int Maptag;
    bool isLoad;  // a secondary hook acts only while the main one is out of view
    Ref<LevelSceneLoadingMap> LM;
};

}  // namespace crumb
