// The jar that a board without moves is shaken in. Lengths are screen points.

#include "level_screen/effects/reset_board_animation.h"
#include "level_screen/self_hide.h"
#include "scenes/level/board_art.h"
#include "scenes/level/board_style.h"

namespace crumb {
namespace {

// The pieces fly in from 0.4 s to about 1.9 s, and out again from 3.03 s.
constexpr float kShowSeconds = 4.5F;

constexpr float at(float seconds) {
    return seconds / kShowSeconds;
}

/// Springs up at the start and shrinks away at the end.
Clip entrance() {
    return Clip{"show", kShowSeconds}.scale(
        "", {{0, {0, 0}}, {at(0.35F), {1, 1}, Ease::OutBack}, {at(4.1F), {1, 1}}, {at(4.45F), {0, 0}, Ease::InBack}});
}

/// The jar and its lid turn about the same point, so they shake as one.
Clip shaken() {
    std::vector<Key<float>> angles{{at(2), 0}};
    for (int swing = 1; swing <= 6; ++swing) {
        angles.push_back({at(2 + 0.13F * static_cast<float>(swing)), swing % 2 == 0 ? 13.F : -13.F});
    }
    angles.push_back({at(2.9F), 0});
    return entrance().angle("", angles);
}

Ref<Node> showWith(Node& part, Clip clip) {
    const Ref<SelfHide> hider = part.add<SelfHide>();
    part.add<Animator>().add(clip.cue(1, [hider] { hider->Hide(); })).play("show");
    return part;
}

Ref<Node> addJar(Node& parent) {
    Node& jar = parent.addChild("GuanZi").hidden();
    jar.add<Image>("board/props/jar");
    jar.addChild("heap").add<Image>("board/props/jar_heap");
    const Clip fillAndEmpty = shaken().alpha("heap", {{at(0.6F), 0}, {at(1.6F), 1}, {at(3.05F), 1}, {at(3.5F), 0}});
    return showWith(jar, fillAndEmpty);
}

Ref<Node> addLid(Node& parent) {
    constexpr Vec2 kLifted{38, 34};
    Node& lid = parent.addChild("guanzigai").hidden();
    addPart(lid, "cloth", "board/props/jar_lid", {0, 68});
    const auto offAndOn = [](auto on, auto off) {
        return std::vector<Key<decltype(on)>>{{at(0.25F), on}, {at(0.5F), off}, {at(1.75F), off},
                                              {at(1.95F), on}, {at(2.9F), on},  {at(3.1F), off}};
    };
    return showWith(lid, shaken().move("cloth", offAndOn(Vec2{0}, kLifted)).angle("cloth", offAndOn(0.F, -28.F)));
}

}  // namespace

void addReshuffleJar(LevelScene& scene) {
    Node& stand = scene.camera.screenSpace().addChild("Refreash").at(0, -50).scaled(1.3F).ordered(kBannerOrder);
    auto& animation = stand.add<ResetBoardAnimation>();
    animation.guanzi = addJar(stand);
    animation.guanzigai = addLid(stand);
    Node& title = addPart(stand, "title", "board/banners/shuffle", {0, -104}).scaled(0.8F).hidden();
    animation.title = showWith(title, entrance());
    scene.gm.Refreash = animation;
}

}  // namespace crumb
