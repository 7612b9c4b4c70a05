/*
 * Builds one level button: a face with picture and number, three stars, a shine behind the current
 * level and the clips that move them. ButtonSprite receives the sprites and nodes it switches
 * between, and the touch goes to its openPlayPanel. The clips find their parts by child name.
 */
#include "scenes/map/level_button.h"

#include "map_scene/level_map/button_sprite.h"
#include "scenes/kit/kit.h"

namespace crumb {
namespace {

void addStars(Node& node, ButtonSprite& button) {
    Node& holder = node.addChild("stars");
    auto& stars = holder.add<ScoreStarFromMemory>();
    stars.fullStar = findSprite("map/level/star");
    stars.emptyStar = findSprite("map/level/star_empty");
    stars.stars_1 = kit::picture(holder, "star1", "map/level/star_empty", {-22, -25});
    stars.stars_3 = kit::picture(holder, "star3", "map/level/star_empty", {22, -25});
    // The second star is the middle one and hangs 7 points lower than its neighbours.
    stars.stars_2 = kit::picture(holder, "star2", "map/level/star_empty", {0, -32});
    // Both components share these three pictures: one holds the images, the other their nodes.
    button.star1 = stars.stars_1->node();
    button.star2 = stars.stars_2->node();
    button.star3 = stars.stars_3->node();
}

Animator& addButtonClips(Node& node) {
    return node.add<Animator>()
        .add(Clip{"Normal", 1.6F}.looped().scale("currentShine",
                                                 {{0, {0.88F, 0.88F}}, {0.5F, {1.1F, 1.1F}}, {1, {0.88F, 0.88F}}}))
        // It bounces until the play popup opens, half a second after the touch, so that no frame stands still.
        .add(Clip{"Pressed", 0.5F}
                 .scale(
                     "face",
                     {{0, {1, 1}}, {0.2F, {1.2F, 0.85F}}, {0.5F, {0.92F, 1.1F}}, {0.78F, {1.07F, 0.96F}}, {1, {1, 1}}})
                 .thenPlay("Normal"));
}

}  // namespace

Node& addLevelButton(Node& parent, int level, AudioPlayer& audio) {
    Node& node = parent.addChild(std::to_string(level));
    auto& button = node.add<ButtonSprite>();
    button.thisLevelNum = level;
    button.audioPlayer = audio;
    button.fullbg = findSprite("map/level/passed");
    button.emptybg = findSprite("map/level/locked");
    button.currentBg = findSprite("map/level/current");
    button.currentShine = kit::picture(node, "currentShine", "map/level/shine").node().hidden();

    // Picture and number share this node, so the Pressed clip squashes them together while the
    // stars and the shine keep their shape.
    Node& face = node.addChild("face");
    button.bg = face.add<Image>("map/level/locked");
    // Three digits need smaller type: level 99 is set at 27 and level 100 at 22.
    button.label = kit::label(face, "label", node.name, {0, 2}, kit::white(level < 100 ? 27 : 22));
    addStars(node, button);
    button.BtnAnim = addButtonClips(node);
    node.add<Button>(Vec2{66}, handler("openPlayPanel", button, &ButtonSprite::openPlayPanel));
    return node;
}

}  // namespace crumb
