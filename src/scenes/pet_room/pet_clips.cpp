/*
 * Writes each movement of a jointed pet as keys on named child nodes, with times that run from 0
 * to 1 over the clip. Small helpers make the keys for a swing, a held pose, a change of eyes or a
 * hop, and each motion combines them on one clip. A flourish or the skill goes through `act`,
 * which runs the motion and then squeezes its times, while `rest` loops over its full length. The
 * paths have to match the nodes that `addJoints` builds under the figure.
 */
#include "scenes/pet_room/pet_clips.h"

#include "pets/animation/animation_machine_controller.h"

namespace crumb::pet_clips {
namespace {

using Angles = std::vector<Key<float>>;

constexpr const char* kBody = "body";
constexpr const char* kHead = "body/head";
constexpr const char* kTail = "body/tail";

/// From rest, `times` there and back between two angles, and to rest again.
Angles swings(float there, float back, int times) {
    // With `times` at 2 the step is 1/5: `there` falls at 0.2 and 0.6, `back` at 0.4 and 0.8, and
    // 0 at both ends. The extra step is the way home from the last `back`.
    const float step = 1.F / static_cast<float>(2 * times + 1);
    Angles keys{{0, 0}};
    for (int i = 1; i <= 2 * times; ++i) keys.push_back({step * static_cast<float>(i), i % 2 == 1 ? there : back});
    keys.push_back({1, 0});
    return keys;
}

// The angle is reached at a quarter of the clip and kept until three quarters.
Angles held(float angle) {
    return {{0, 0}, {0.25F, angle}, {0.75F, angle}, {1, 0}};
}

/// A positive angle lifts them.
void arms(Clip& clip, const Angles& keys) {
    clip.angle("body/left/arm", keys).angle("body/right/arm", keys);
}

void ears(Clip& clip, const Angles& keys) {
    clip.angle("body/head/left/ear", keys).angle("body/head/right/ear", keys);
}

// The second key opens the eyes again; without it the look would stay on after `until`.
void eyes(Clip& clip, const std::string& look, float from, float until) {
    const std::vector<Key<std::string>> keys{{from, "pets/face/" + look}, {until, "pets/face/open"}};
    clip.sprites("body/head/leftEye", keys).sprites("body/head/rightEye", keys);
}

void beam(Clip& clip) {
    eyes(clip, "glad", 0.08F, 0.95F);
}

/// Each is a crouch, a flight and a landing.
void hops(Clip& clip, float height, int times) {
    // With two hops each takes 0.5, so the second leaves the ground at 0.6, peaks at 0.76 and
    // lands at 0.92. `times` has to be at least 1, as it divides here.
    const float each = 1.F / static_cast<float>(times);
    std::vector<Key<Vec2>> path;
    std::vector<Key<Vec2>> squash{{0, {1, 1}}};
    for (int i = 0; i < times; ++i) {
        const auto at = [&](float share) { return (static_cast<float>(i) + share) * each; };
        path.insert(path.end(),
                    {{at(0.2F), {0, 0}}, {at(0.52F), {0, height}, Ease::OutQuad}, {at(0.84F), {0, 0}, Ease::InQuad}});
        // Each hop ends at full size, which is where the next one begins its crouch.
        squash.insert(squash.end(), {{at(0.2F), {1.12F, 0.86F}},
                                     {at(0.4F), {0.94F, 1.08F}},
                                     {at(0.8F), {1, 1}},
                                     {at(0.9F), {1.08F, 0.92F}},
                                     {at(1), {1, 1}}});
    }
    clip.move(kBody, path).scale(kBody, squash);
}

}  // namespace

Clip rest() {
    Clip clip = Clip{"rest", 3.4F}.looped();
    clip.scale(kBody, {{0, {1, 1}}, {0.25F, {1.02F, 0.975F}}, {0.5F, {1, 1}}, {0.75F, {1.02F, 0.975F}}, {1, {1, 1}}})
        .angle(kTail, swings(7, -3, 2))
        .angle(kHead, swings(2.5F, -2.5F, 1));
    arms(clip, swings(6, 0, 2));
    eyes(clip, "blink", 0.8F, 0.84F);
    return clip;
}

// The times are squeezed once the motion has written all its keys, in the number tracks and the
// sprite frames alike, so that a look still ends with the move it belongs to. A key at 1 lands on
// `kPlayedShare`. A cue added to the returned clip keeps the time it is given.
Clip act(std::string name, void (*motion)(Clip&)) {
    Clip clip{std::move(name), 2};
    motion(clip);
    const auto hurry = [](auto& keys) {
        for (auto& key : keys) key.at *= AnimationMachineController::kPlayedShare;
    };
    for (Clip::Track& track : clip.tracks) hurry(track.keys);
    for (Clip::Frames& frames : clip.frames) hurry(frames.sprites);
    return clip;
}

// Upright at 0.25 the feet are at 30, and upside down at 0.5 they are at 230, so a point 100 above
// the feet on the body is at 130 both times. Turn and path are both linear in between, which keeps
// them in step.
void somersault(Clip& clip) {
    // The body turns about its feet, so they go round its middle.
    clip.angle(kBody, {{0.25F, 0}, {0.75F, 360, Ease::Linear}})
        .move(kBody, {{0.15F, {0, 0}},
                      {0.25F, {0, 30}, Ease::Linear},
                      {0.375F, {80, 140}, Ease::Linear},
                      {0.5F, {0, 230}, Ease::Linear},
                      {0.625F, {-80, 140}, Ease::Linear},
                      {0.75F, {0, 30}, Ease::Linear},
                      {0.82F, {0, 0}, Ease::Linear}})
        .scale(kBody, {{0, {1, 1}},
                       {0.15F, {1.15F, 0.82F}},
                       {0.25F, {1, 1}},
                       {0.82F, {1, 1}},
                       {0.9F, {1.12F, 0.88F}},
                       {1, {1, 1}}});
    arms(clip, held(55));
    beam(clip);
}

void wag(Clip& clip) {
    hops(clip, 12, 2);
    clip.angle(kTail, swings(20, -16, 6)).angle(kHead, held(9));
    ears(clip, swings(26, 0, 2));
    beam(clip);
}

void wiggle(Clip& clip) {
    // The head hangs from the body, so its -9 against the body's 7 leaves it nearly level, at -2.
    clip.angle(kBody, swings(7, -7, 4)).angle(kHead, swings(-9, 9, 4)).angle(kTail, swings(22, -12, 4));
    ears(clip, swings(-16, 4, 4));
    beam(clip);
}

void stretch(Clip& clip) {
    clip.scale(kBody,
               {{0, {1, 1}}, {0.15F, {1.08F, 0.9F}}, {0.5F, {0.93F, 1.12F}}, {0.75F, {0.93F, 1.12F}}, {1, {1, 1}}})
        .angle(kTail, swings(-18, 8, 1));
    arms(clip, held(58));
    ears(clip, held(-18));
    eyes(clip, "blink", 0.15F, 0.9F);
}

void waddle(Clip& clip) {
    clip.angle(kBody, swings(10, -10, 2)).angle(kTail, swings(18, -10, 5));
    arms(clip, swings(55, 0, 5));
    beam(clip);
}

void leap(Clip& clip) {
    hops(clip, 44, 2);
    arms(clip, swings(55, 0, 2));
    beam(clip);
}

void rock(Clip& clip) {
    clip.angle(kBody, swings(15, -15, 1)).angle(kHead, swings(8, -8, 1));
    arms(clip, held(40));
    beam(clip);
}

void ponder(Clip& clip) {
    clip.angle(kHead, {{0, 0}, {0.12F, 22}, {0.4F, 22}, {0.55F, -22}, {0.85F, -22}, {1, 0}})
        .angle("body/right/arm", held(50));
    ears(clip, swings(12, -8, 2));
    // The eyes are shut while the head crosses from 22 to -22.
    eyes(clip, "blink", 0.42F, 0.55F);
}

void pounce(Clip& clip) {
    hops(clip, 40, 1);
    clip.angle(kBody, swings(12, -14, 1)).angle(kTail, swings(-24, 12, 2));
    ears(clip, held(-14));
    eyes(clip, "glad", 0.3F, 0.95F);
}

void prance(Clip& clip) {
    hops(clip, 14, 3);
    // The arms take turns: at 0.2 the left is at 55 and the right at 0, and at 0.4 it is the other
    // way round.
    clip.angle("body/left/arm", swings(55, 0, 2))
        .angle("body/right/arm", swings(0, 55, 2))
        .angle(kHead, swings(7, -7, 2))
        .angle(kTail, swings(16, -8, 3));
    beam(clip);
}

void hover(Clip& clip) {
    clip.move(kBody, {{0, {0, 0}}, {0.3F, {0, 34}}, {0.5F, {0, 24}}, {0.7F, {0, 36}}, {1, {0, 0}}})
        .angle(kTail, swings(-22, 0, 2));
    arms(clip, swings(24, -22, 6));
    beam(clip);
}

}  // namespace crumb::pet_clips
