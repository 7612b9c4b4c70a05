/*
 * Turns level patches into one mesh on the screen, projecting each edge by its own depth and
 * fading the sides through extra triangles. `onDraw` skips patches out of view, ends the rest at
 * the crest and hands the painter a single shape.
 */
#include "platform/draw/ground.h"

#include <array>

#include "platform/draw/painter.h"
#include "platform/scene/camera.h"

namespace crumb {
namespace {

using Line = std::array<MeshVertex, 2>;

void addQuad(MeshDraw& mesh, const Line& from, const Line& to) {
    mesh.vertices.insert(mesh.vertices.end(), {from[0], from[1], to[0], from[1], to[1], to[0]});
}

// The rim runs from the edge's colour to zero alpha. For an edge going straight up, from (0, 0) to
// (0, 10), `out` points right, so a negative `outwards` goes left.
void addRim(MeshDraw& mesh, const MeshVertex& near, const MeshVertex& far, float outwards) {
    const Vec2 along = far.at - near.at;
    // Also keeps a zero length from `normalize`.
    if (along.y <= 0) return;
    const Vec2 out = glm::normalize(Vec2{along.y, -along.x}) * outwards;
    const Color clear = near.color.withAlpha(0);
    addQuad(mesh, {near, far}, {{{.at = near.at + out, .color = clear}, {.at = far.at + out, .color = clear}}});
}

}  // namespace

bool Ground::lookChanged() {
    if (patches == painted_) return false;
    painted_ = patches;
    return true;
}

void Ground::onDraw(Painter& painter) const {
    const Placement& place = painter.placement();
    if (!place.perspective) return;
    const Camera& camera = *place.perspective;
    const float crest = camera.crestDepth(place.world.position.y);
    const auto depthOf = [&](const Edge& edge) { return camera.depthOf(place.world.apply({0, 0, edge.z})); };
    const auto onScreen = [&](const Edge& edge, Color color) {
        // An edge past the crest is drawn at it: with a crest of 40, a patch from 30 to 50 ends at
        // 40.
        const Transform view = camera.planeToScreen(std::min(depthOf(edge), crest)) * place.world;
        const auto corner = [&](float x) { return MeshVertex{.at = Vec2{view.apply({x, 0, 0})}, .color = color}; };
        return Line{corner(edge.left), corner(edge.right)};
    };

    MeshDraw mesh;
    for (const Patch& patch : patches) {
        if (depthOf(patch.far) < camera.lens->seenFrom || depthOf(patch.near) > crest) continue;
        const Line near = onScreen(patch.near, patch.color);
        const Line far = onScreen(patch.far, patch.color);
        if (far[0].at.y < 0) continue;
        addQuad(mesh, near, far);
        if (patch.feather == 0) continue;
        addRim(mesh, near[0], far[0], -patch.feather);
        addRim(mesh, near[1], far[1], patch.feather);
    }
    // At the crest's depth, nearer shapes of the same layer and order sort after the ground and
    // cover it.
    if (!mesh.vertices.empty()) painter.shapeAtDepth(std::move(mesh), crest);
}

}  // namespace crumb
