// Named animation clips, and the animator that switches between them.
//
//     Clip hop = Clip{"hop", 0.6F}.move("body", {{0, {0, 0}}, {0.5F, {0, 20}}, {1, {0, 0}}}).angle("body/ear", {...});
//     pet.add<Animator>().add(idle).add(hop).when("anim_tag", 0, "idle").when("anim_tag", 2, "hop").play("idle");
//
// A pose is a function of the clip's age and is struck only when a picture is wanted, so logic must not read it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/ease.h"
#include "platform/scene/node.h"

namespace crumb {

template <class Value>
struct Key {
    float at;  ///< Share of the clip's length.
    Value value;
    Ease ease = Ease::InOutSine;  ///< Of the way that leads to this key.
};

/// Tracks name their node by its path from the animator's ("" is that node) and are relative to how it was built:
/// moves and angles are added, scales and alphas multiplied. What a clip leaves out is at rest.
struct Clip {
    struct Track {
        enum class Kind { Move, Scale, Angle, Alpha };
        Kind kind;
        std::string path;
        std::vector<Key<Vec2>> keys;
    };
    struct Frames {
        std::string path;
        std::vector<Key<std::string>> sprites;
    };
    struct Cue {
        float at;
        std::function<void()> call;
    };

    Clip(std::string clipName, float seconds) : name(std::move(clipName)), length(seconds) {}

    Clip& looped();
    /// The clip that follows by itself; without one the last pose stays.
    Clip& thenPlay(std::string clipName);
    Clip& move(std::string path, std::vector<Key<Vec2>> keys);
    Clip& scale(std::string path, std::vector<Key<Vec2>> keys);
    Clip& angle(std::string path, const std::vector<Key<float>>& keys);
    Clip& alpha(std::string path, const std::vector<Key<float>>& keys);
    /// From each key on, the node's `Image` shows that sprite.
    Clip& sprites(std::string path, std::vector<Key<std::string>> keys);
    /// Called at that share of every pass, drawn or not. Give them in order.
    Clip& cue(float at, std::function<void()> call);

    std::string name;
    float length;
    bool loops = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Frames> frames;
    std::vector<Cue> cues;
};

struct Sprite;

class Animator final : public Component {
public:
    bool realTime = false;  ///< Goes on while the game is paused.

    Animator& add(Clip clip);
    /// Plays `clipName` whenever the integer parameter changes to `value`. Parameters begin at 0.
    Animator& when(std::string parameter, int value, std::string clipName);

    /// From its beginning. A name that was not added is reported. The current clip begins anew when the node is shown.
    Animator& play(std::string_view clipName);
    /// A trigger plays the clip of its own name.
    void setTrigger(std::string_view trigger) { play(trigger); }
    void stop();
    void setInteger(std::string_view parameter, int value);
    int getInteger(std::string_view parameter) const;

    /// False when there is no clip or one that does not loop has ended.
    bool isPlaying() const;
    /// The current clip's name; empty when there is none.
    std::string_view current() const;
    /// Passes of the current clip so far; it grows beyond 1.
    float normalizedTime() const;

protected:
    void onEnable() override;
    void onPose() override;

private:
    struct Rule {
        std::string parameter;
        int value;
        std::string clip;
    };
    struct Rest {
        Node* node = nullptr;  // looked up again before every use; a Ref would be lost in a pool
        Transform place;
        float alpha = 1;
        const Sprite* sprite = nullptr;
    };

    double clock() const;
    void begin();
    Routine runCues();
    const Rest* restOf(const std::string& path);
    void strike(const Clip& clip, std::optional<float> share);

    std::vector<Clip> clips_;
    std::vector<Rule> rules_;
    std::map<std::string, int, std::less<>> integers_;
    std::map<std::string, Rest> rests_;
    int current_ = -1;
    int posed_ = -1;
    double beganAt_ = 0;
    RoutineHandle cues_;
};

}  // namespace crumb
