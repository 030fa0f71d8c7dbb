#pragma once

#include "engine/Ease.h"
#include "engine/Object.h"

namespace plombix {

enum class Space { World, Local };
using enum Space;

enum class Channel { Position, Rotation, Scale };

struct TweenOptions {
    float time = 1;
    float speed = 0; // units a second; when above 0 it sets the time
    float delay = 0;
    Ease ease = Ease::OutExpo;
    Loop loop = Loop::None;
    Space space = World;
    Time clock = Time::Game;
    int swings = 3; // of a punch, there and back
    Action onStart{};
    Action onUpdate{};
    Action onComplete{};

    TweenOptions after(float seconds) const;
    TweenOptions inRealTime() const;
};

// The two commonest sets of options; both are in local space.
TweenOptions local(float time, Ease ease = Ease::OutExpo);
TweenOptions linear(float time);

enum class TweenStyle {
    To,
    From,  // jumps to the value and comes back
    By,    // relative to where it is
    Shake, // trembles within the value and settles
    Punch, // is kicked by the value and springs back
};

// Starts tweens on one object: tween(tool).moveTo({69, -200}, linear(0.3f)).
// A tween takes its start value when its delay ends, and then replaces the object's running tween of that channel.
// Tweens stand still while their object is inactive. Rotations go the short way round.
class Tweener {
public:
    explicit Tweener(Object& target) : target_(target) {}

    void moveTo(Vec3 position, const TweenOptions& options = {});
    void moveTo(Vec2 position, const TweenOptions& options = {});
    void moveToX(float x, const TweenOptions& options = {});
    void moveToY(float y, const TweenOptions& options = {});
    void rotateTo(Vec3 degrees, const TweenOptions& options = {});
    void rotateTo(float degrees, const TweenOptions& options = {}); // about z
    void rotateBy(float degrees, const TweenOptions& options = {}); // about z
    void scaleTo(Vec3 scale, const TweenOptions& options = {});
    void scaleTo(float uniform, const TweenOptions& options = {});

    // Any style on any channel; of a "to", only the given axes change.
    void play(Channel channel, TweenStyle style, Vec3 value, const TweenOptions& options = {},
              glm::bvec3 axes = glm::bvec3(true));

    bool busy() const;
    void stop();
    void stop(Channel channel);
    void stopOldest();

private:
    Object& target_;
};

inline Tweener tween(Object& target) {
    return Tweener(target);
}

inline Tweener tween(const Ref<Object>& target) {
    return Tweener(*target);
}

// The tweens under way on one stage.
class Tweens {
public:
    void advance(const Clock& clock);

private:
    friend class Tweener;

    struct Motion {
        Ref<Object> target;
        Channel channel;
        TweenStyle style;
        Vec3 value;
        glm::bvec3 axes;
        TweenOptions options;
        Vec3 from{0};
        float elapsed = 0;
        bool begun = false;
        bool over = false;

        void takeStart();
        Vec3 at(float progress) const;
    };

    void advance(Motion& motion, float delta);
    void begin(Motion& motion);

    std::vector<std::unique_ptr<Motion>> motions_;
};

} // namespace plombix
