/*
 * Turns a few measures, such as colour, size, time and reach, into FlashLook and Emitter values,
 * and puts those on nodes. The recipes build on one another: debris and burst start from the same
 * bits, and smoke starts from burst. As the results are plain values, a caller can change fields
 * before passing them on. paint() hangs them on a node at once, while effect() keeps them in a
 * template that paints when it builds.
 */
#include "scenes/level/effect_recipes.h"

#include "level_screen/effects/lifetimes.h"
#include "scenes/level/board_style.h"

namespace crumb::fx {
namespace {

Emitter bits(const std::string& bit, std::vector<Color> colors, int count, float size) {
    Emitter emitter;
    emitter.sprites = {art(bit)};
    emitter.colors = std::move(colors);
    emitter.count = count;
    // The size given is the largest: 1.5 yields bits from 0.9 to 1.5.
    emitter.size = {size * 0.6F, size};
    // Turning is dear without a GPU, and shows on neither of these.
    if (bit != "drop" && bit != "sparkle" && bit != "puff") {
        emitter.angle = {0, 360};
        emitter.spin = {-320, 320};
    }
    return emitter;
}

}  // namespace

std::string art(const std::string& name) {
    return "board/effects/" + name;
}

std::vector<Color> rainbow() {
    // Slot 4, the brown, is left out, and pink stands in for it.
    return {kColourTints[0], kColourTints[1], kColourTints[2], kColourTints[3], kColourTints[5], kPink};
}

FlashLook glow(Color color, float size, float seconds) {
    return {
        .sprite = art("glow"), .color = color, .seconds = seconds, .fromSize = Vec2{size / 2}, .toSize = Vec2{size}};
}

FlashLook ring(Color color, float size, float seconds) {
    return {
        .sprite = art("ring"), .color = color, .seconds = seconds, .fromSize = Vec2{size / 4}, .toSize = Vec2{size}};
}

FlashLook gather(Color color, float size, float seconds) {
    // Runs the other way from ring(): it shrinks from `size` to 2.8 units, a little less than a
    // cell.
    return {.sprite = art("ring"),
            .color = color,
            .seconds = seconds,
            .fromSize = Vec2{size},
            .toSize = Vec2{kCellUnits * 0.7F},
            .growth = Ease::InQuad,
            .fadeFrom = 0.7F};
}

FlashLook delayed(float seconds, FlashLook look) {
    look.delay = seconds;
    return look;
}

Emitter debris(const std::string& bit, std::vector<Color> colors, int count, float size) {
    Emitter emitter = bits(bit, std::move(colors), count, size);
    emitter.lifetime = {0.45F, 0.65F};
    emitter.area = {2, 2};
    // The angles span the upper half without its flattest 10 degrees, so bits rise before gravity
    // pulls them down.
    emitter.direction = {10, 170};
    emitter.speed = {6, 15};
    emitter.gravity = {0, -52};
    emitter.endScale = 0.5F;
    emitter.fadeOutFrom = 0.7F;
    return emitter;
}

Emitter burst(const std::string& bit, std::vector<Color> colors, int count, float size, float reach) {
    Emitter emitter = bits(bit, std::move(colors), count, size);
    emitter.lifetime = {0.4F, 0.65F};
    emitter.drag = 6;
    // Under a drag proportional to speed a bit travels about speed / drag. A reach of 4.5 gives
    // speeds from 13.5 to 27, so bits stop between 2.25 and 4.5 units out. Changing the drag later
    // does not adjust the speed.
    emitter.speed = {reach * emitter.drag * 0.5F, reach * emitter.drag};
    emitter.endScale = 0.3F;
    return emitter;
}

Emitter smoke(int count, float size, float reach) {
    Emitter emitter = burst("puff", {}, count, size, reach);
    emitter.gravity = {0, 5};
    // Replaces the shrinking that burst() sets, so puffs swell while they fade.
    emitter.endScale = 1.2F;
    emitter.fadeOutFrom = 0.35F;
    return emitter;
}

void paint(Node& node, const std::vector<FlashLook>& flashes, const std::vector<Emitter>& emitters) {
    // This replaces any order set before, so a caller that wants another one has to set it after
    // paint().
    node.ordered(kEffectOrder);
    for (const FlashLook& look : flashes) node.add<Flash>(look);
    for (const Emitter& emitter : emitters) node.add<ParticleSystem>(emitter);
    node.add<Lifespan>();
}

Template effect(std::string name, std::vector<FlashLook> flashes, std::vector<Emitter> emitters) {
    return {std::move(name), [flashes = std::move(flashes), emitters = std::move(emitters)](Node& node) {
                paint(node, flashes, emitters);
            }};
}

}  // namespace crumb::fx
