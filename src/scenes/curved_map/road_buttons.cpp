/*
 * Stands the level buttons and coin buttons of one stretch of road on the ground. Each level whose
 * place falls inside the stretch gets a post tagged with its number. The shared parent of these
 * posts then gets a LevelButtons control with a template, whose builder reads the number back from
 * the tag. So the tags are written before the control is added, and a post without a number as its
 * tag would make std::stoi throw.
 */
#include <algorithm>

#include "map_scene/curved_map/level_buttons.h"
#include "platform/draw/particles.h"
#include "platform/motion/animator.h"
#include "player_data/game_limits.h"
#include "scenes/curved_map/curved_map_scene.h"
#include "scenes/curved_map/road.h"
#include "scenes/kit/kit.h"

namespace crumb {
namespace {

constexpr int kLevelsPerCoinButton = 15;
constexpr Vec2 kFace{0, 22};

// The post's position is in world units, but all that hangs under it is laid out in points of the
// art: at 0.05, 20 points make one world unit.
Node& addPost(Node& parent, std::string name, Vec3 at) {
    Node& post = parent.addChild(std::move(name)).scaled(road::kArtScale);
    post.localPosition = at;
    return post;
}

Clip hovering(std::string path) {
    // The path must name a child of the node that carries the Animator. The first and last keys
    // are equal, so the loop closes without a jump.
    return Clip{"hover", 1.8F}.looped().move(std::move(path), {{0, {0, 0}}, {0.5F, {0, 9}}, {1, {0, 0}}});
}

void addStars(Node& button) {
    Node& holder = button.addChild("stars").at(0, -16);
    auto& stars = holder.add<MapStarsControl>();
    stars.bg = kit::strip(holder, "bg", "ui/panel/pill", {0, 0}, {84, 28}).node();
    const auto star = [&holder](const char* sprite, float x) -> Node& {
        return kit::picture(holder, "star", sprite, {x, 1}).node();
    };
    stars.stars_1 = star("map/level/star", -23);
    stars.stars_2 = star("map/level/star", 0);
    stars.stars_3 = star("map/level/star", 23);
    // The empty stars run from right to left, so stars_4 shares its place with stars_3, stars_5
    // with stars_2 and stars_6 with stars_1.
    stars.stars_4 = star("map/level/star_empty", 23);
    stars.stars_5 = star("map/level/star_empty", 0);
    stars.stars_6 = star("map/level/star_empty", -23);
}

/// Beside the button, on the side away from the next level, which the road may bring up right above it.
Vec2 avatarPlace(int level) {
    constexpr Vec2 kBeside{60, 38};
    const int next = std::min(level + 1, kLevelCount);
    // At the last level `next` is the level itself, the difference is 0 and the avatar goes to the
    // right.
    const float towardsNext = road::pointAt(road::placeOfLevel(next)).x - road::pointAt(road::placeOfLevel(level)).x;
    return {towardsNext > 0 ? -kBeside.x : kBeside.x, kBeside.y};
}

void addFrontierMark(Node& button, int level) {
    Node& mark = button.addChild("Particle System 1").at(kFace);
    kit::picture(mark, "avatar", "map/level/avatar", avatarPlace(level));
    mark.add<Animator>().add(hovering("avatar")).play("hover");
    mark.add<ParticleSystem>(Emitter{.sprites = {"ui/light/sparkle"},
                                     .count = 8,
                                     .duration = 1.4F,
                                     .loop = true,
                                     .lifetime = {1.4F},
                                     .speed = {45, 60},
                                     .size = {16, 26},
                                     .fadeIn = 0.5F});
}

/// Takes its level from the tag of the post that it stands on.
void buildLevelButton(Node& button) {
    button.name = button.parent()->tag;
    button.add<ButtonControl>();
    Node& locked = kit::picture(button, "button0", "map/level/locked", kFace).node();
    kit::label(locked, "number", "", {0, -30}, kit::white(20));
    Node& open = kit::picture(button, "button1", "map/level/current", kFace).node();
    open.tag = "LevelTag";
    open.add<Collider>(Vec2{76, 84});
    kit::picture(button, "Background", "", kFace);
    kit::label(button, "text", button.name, kFace + Vec2{0, 2}, kit::white(button.name.size() < 3 ? 27 : 22));
    addStars(button);
    addFrontierMark(button, std::stoi(button.name));
}

void addCoinButton(Node& chunk, float along) {
    // The post stands on the side towards x = 0: where the road's middle is at 3, it comes to -2.
    Node& post = addPost(chunk, "coin post", road::pointAt(along, road::middleAt(along) > 0 ? -5.F : 5.F));
    Node& coin = kit::icon(post, "coin button", "ui/round/gold", {0, 30}, 62).node();
    kit::icon(coin, "icon", "ui/icon/coins", {0, 2}, 44);
    coin.tag = "CoinButton";
    coin.add<Collider>(Vec2{72});
    post.add<Animator>().add(hovering("coin button")).play("hover");
}

}  // namespace

void addRoadButtons(Node& chunk, float from, float to) {
    Node& posts = chunk.addChild("buttons");
    for (int level = 1; level <= kLevelCount; ++level) {
        const float along = road::placeOfLevel(level);
        // The far end is left out, so a level exactly on a border belongs only to the chunk that
        // begins there.
        if (along < from || along >= to) continue;
        addPost(posts, "post", road::pointAt(along)).tag = std::to_string(level);
        // Levels 3, 18, 33 and so on. Only the level's place was tested, so the coin post, 6 units
        // further on, may stand beyond `to` and still belongs to this chunk.
        if (level % kLevelsPerCoinButton == 3) addCoinButton(chunk, along + 6);
    }
    auto& buttons = posts.add<LevelButtons>();
    buttons.LevelButton = Template{"LevelButton", buildLevelButton};
    buttons.RenameButtons();
    posts.add<MapBubbtonTextureChange>().button_sprite_normal = findSprite("map/level/passed");
}

}  // namespace crumb
