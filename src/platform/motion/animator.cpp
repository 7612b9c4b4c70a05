/*
 * Poses nodes from keyed clips and runs the cues of those clips. Two paths start from `begin`: a
 * routine waits for cues and for the following clip, while `onPose` works out the pose from the
 * clock alone, so cues do not depend on drawing. Both measure time from `beganAt_`. Poses are
 * applied to a remembered rest state, which is also what a clip's nodes return to when another
 * clip takes over.
 */
#include "platform/motion/animator.h"

#include <algorithm>

#include "platform/core/game_time.h"
#include "platform/core/log.h"
#include "platform/draw/image.h"

namespace crumb {
namespace {

using TrackKind = Clip::Track::Kind;

// Gives one-number tracks the same key type as the others, so that `valueAt` serves them all;
// `applyTrack` then reads only x.
std::vector<Key<Vec2>> widened(const std::vector<Key<float>>& keys) {
    std::vector<Key<Vec2>> wide;
    wide.reserve(keys.size());
    for (const auto& key : keys) wide.push_back({key.at, Vec2{key.value}, key.ease});
    return wide;
}

// Keys must be in ascending order. A key exactly at `share` counts as already reached.
template <class Value>
auto firstKeyAfter(const std::vector<Key<Value>>& keys, float share) {
    return std::ranges::upper_bound(keys, share, {}, &Key<Value>::at);
}

// Needs at least one key. Before the first key its value holds, and after the last key that one's.
// With 0 at share 0 and 20 at share 0.5, a linear key gives 10 at share 0.25. The divisor is above
// zero even when keys coincide, because `to` lies strictly after `share` and `from` does not.
Vec2 valueAt(const std::vector<Key<Vec2>>& keys, float share) {
    const auto to = firstKeyAfter(keys, share);
    if (to == keys.begin()) return to->value;
    const auto from = std::prev(to);
    if (to == keys.end()) return from->value;
    return glm::mix(from->value, to->value, eased(to->ease, (share - from->at) / (to->at - from->at)));
}

// Works from the rest state and not from the node's present values, so striking a pose repeatedly
// does not add up.
void applyTrack(TrackKind kind, Node& node, const Transform& rest, float restAlpha, Vec2 value) {
    switch (kind) {
        case TrackKind::Move: node.localPosition = rest.position + Vec3{value, 0}; break;
        case TrackKind::Scale: node.localScale = rest.scale * Vec3{value, 1}; break;
        case TrackKind::Angle: node.angle = rest.angle + value.x; break;
        case TrackKind::Alpha: node.alpha = restAlpha * value.x; break;
    }
}

// The neutral value of each kind: 0 where `applyTrack` adds, 1 where it multiplies.
Vec2 restingValue(TrackKind kind) {
    return Vec2{kind == TrackKind::Scale || kind == TrackKind::Alpha ? 1.F : 0.F};
}

}  // namespace

Clip& Clip::looped() {
    loops = true;
    return *this;
}

Clip& Clip::thenPlay(std::string clipName) {
    next = std::move(clipName);
    return *this;
}

Clip& Clip::move(std::string path, std::vector<Key<Vec2>> keys) {
    tracks.push_back({TrackKind::Move, std::move(path), std::move(keys)});
    return *this;
}

Clip& Clip::scale(std::string path, std::vector<Key<Vec2>> keys) {
    tracks.push_back({TrackKind::Scale, std::move(path), std::move(keys)});
    return *this;
}

Clip& Clip::angle(std::string path, const std::vector<Key<float>>& keys) {
    tracks.push_back({TrackKind::Angle, std::move(path), widened(keys)});
    return *this;
}

Clip& Clip::alpha(std::string path, const std::vector<Key<float>>& keys) {
    tracks.push_back({TrackKind::Alpha, std::move(path), widened(keys)});
    return *this;
}

Clip& Clip::sprites(std::string path, std::vector<Key<std::string>> keys) {
    frames.push_back({std::move(path), std::move(keys)});
    return *this;
}

Clip& Clip::cue(float at, std::function<void()> call) {
    cues.push_back({at, std::move(call)});
    return *this;
}

Animator& Animator::add(Clip clip) {
    clips_.push_back(std::move(clip));
    return *this;
}

Animator& Animator::when(std::string parameter, int value, std::string clipName) {
    rules_.push_back({std::move(parameter), value, std::move(clipName)});
    return *this;
}

Animator& Animator::play(std::string_view clipName) {
    const auto found = std::ranges::find(clips_, clipName, &Clip::name);
    if (found == clips_.end()) {
        reportMissingAsset("clip", clipName);
        return *this;
    }
    // An index stays right when a later `add` moves the clips in memory.
    current_ = static_cast<int>(found - clips_.begin());
    begin();
    return *this;
}

void Animator::stop() {
    current_ = -1;
    cues_.stop();
}

void Animator::setInteger(std::string_view parameter, int value) {
    // An unset parameter reads as 0, so setting it to 0 first plays nothing.
    if (getInteger(parameter) == value) return;
    integers_[std::string{parameter}] = value;
    // If several rules match, each plays in turn, and the last whose clip is found remains.
    for (const Rule& rule : rules_) {
        if (rule.parameter == parameter && rule.value == value) play(rule.clip);
    }
}

int Animator::getInteger(std::string_view parameter) const {
    const auto found = integers_.find(parameter);
    return found == integers_.end() ? 0 : found->second;
}

bool Animator::isPlaying() const {
    return current_ >= 0 && (clips_[current_].loops || normalizedTime() < 1);
}

std::string_view Animator::current() const {
    return current_ < 0 ? std::string_view{} : clips_[current_].name;
}

float Animator::normalizedTime() const {
    return current_ < 0 ? 0 : static_cast<float>((clock() - beganAt_) / clips_[current_].length);
}

void Animator::onEnable() {
    if (current_ >= 0) begin();
}

double Animator::clock() const {
    return realTime ? gameTime().realNow : gameTime().now;
}

void Animator::begin() {
    // The start time must be set before the routine starts, because its waits are computed from
    // it.
    beganAt_ = clock();
    // This may stop the very routine that is calling `play`; it then runs on to its next wait
    // before its locals are destroyed.
    cues_.stop();
    const Clip& clip = clips_[current_];
    // An animator that is not live starts no cues here; `onEnable` begins the clip again later.
    if (live() && (!clip.cues.empty() || !clip.next.empty())) cues_ = start(runCues());
}

Routine Animator::runCues() {
    // Copied because a cue may switch `current_` while this routine is still running.
    const int index = current_;
    const auto until = [this, index](float passes) {
        // Each wait is measured from the clip's start, so late frames do not add up. For a cue at
        // 0.5 of the third pass of a 0.6 s clip, at 2.02 passes the wait is (2.5 - 2.02) * 0.6 =
        // 0.288 s.
        return Wait{(passes - normalizedTime()) * clips_[index].length, realTime};
    };
    float pass = 0;
    do {
        for (const Clip::Cue& cue : clips_[index].cues) {
            co_await until(pass + cue.at);
            cue.call();
        }
        co_await until(++pass);
    } while (clips_[index].loops);
    if (!clips_[index].next.empty()) play(clips_[index].next);
}

const Animator::Rest* Animator::restOf(const std::string& path) {
    Node* found = path.empty() ? &node() : node().find(path);
    if (!found) {
        reportMissingAsset("animated node", path);
        return nullptr;
    }
    Rest& rest = rests_[path];
    // The rest state is taken when a path first leads to a node, before any track here changes it,
    // and again only if the path leads to another node.
    if (rest.node != found) {
        const Image* image = found->get<Image>();
        rest = {found, found->localTransform(), found->alpha, image ? image->sprite : nullptr};
    }
    return &rest;
}

/// At a share of the clip's length; with none, whatever the clip moves goes back to rest.
void Animator::strike(const Clip& clip, std::optional<float> share) {
    for (const Clip::Track& track : clip.tracks) {
        const Vec2 value = share ? valueAt(track.keys, *share) : restingValue(track.kind);
        // Must precede `applyTrack`, as the first lookup records the untouched state.
        const Rest* rest = restOf(track.path);
        if (!rest) continue;
        applyTrack(track.kind, *rest->node, rest->place, rest->alpha, value);
        rest->node->moveSteadily();
    }
    for (const Clip::Frames& frames : clip.frames) {
        const Rest* rest = restOf(frames.path);
        Image* image = rest ? rest->node->get<Image>() : nullptr;
        if (!image) continue;
        rest->node->moveSteadily();
        const auto following = share ? firstKeyAfter(frames.sprites, *share) : frames.sprites.begin();
        // Without a share, or before the first key, the resting sprite shows. With keys at 0 and
        // 0.5, a share of 0.5 already picks the second.
        image->sprite = following == frames.sprites.begin() ? rest->sprite : findSprite(std::prev(following)->value);
    }
}

void Animator::onPose() {
    // The old clip is undone first; otherwise nodes that the new clip does not touch would keep
    // their last pose. After `stop` this is all that happens.
    if (posed_ >= 0 && posed_ != current_) strike(clips_[posed_], std::nullopt);
    posed_ = current_;
    if (current_ < 0) return;
    const Clip& clip = clips_[current_];
    // At 2.25 passes a looping clip is struck at 0.25, while one that does not loop stays at 1.
    strike(clip, clip.loops ? glm::fract(normalizedTime()) : std::min(normalizedTime(), 1.F));
}

}  // namespace crumb
