#pragma once

#include "engine/Tween.h"

namespace plombix {

// A local motion between two fixed values that lives on its object: a pulse, a slide, a panel that opens and closes.
// It plays while it is enabled, and one that does not loop switches itself off at its end.
class TweenComponent : public Component {
public:
    Vec3 from;
    Vec3 to;
    float duration;
    float delay = 0;
    Ease ease = Ease::Linear;
    Loop loop = Loop::None;
    Time time = Time::Game;
    Action onFinished;

    void playForward();
    void playBackward();
    void toggle(); // forward the first time, then each time the other way
    void rewind(); // back to `from`, heading forward

protected:
    TweenComponent(Vec3 from, Vec3 to, float duration) : from(from), to(to), duration(duration) {}

    virtual void show(Vec3 value) = 0;
    void animate() override;
    void onDisable() override;

private:
    float elapsed_ = 0;
    float waited_ = 0;
    bool backward_ = false;
};

class PositionTween : public TweenComponent {
public:
    PositionTween(Vec3 from, Vec3 to, float duration) : TweenComponent(from, to, duration) {}
    PositionTween(Vec2 from, Vec2 to, float duration) : TweenComponent(Vec3(from, 0), Vec3(to, 0), duration) {}

private:
    void show(Vec3 value) override { object().localPosition = value; }
};

class RotationTween : public TweenComponent {
public:
    RotationTween(Vec3 from, Vec3 to, float duration) : TweenComponent(from, to, duration) {}
    RotationTween(float from, float to, float duration) : TweenComponent({0, 0, from}, {0, 0, to}, duration) {}

private:
    void show(Vec3 value) override { object().setLocalEuler(value); }
};

class ScaleTween : public TweenComponent {
public:
    ScaleTween(Vec3 from, Vec3 to, float duration) : TweenComponent(from, to, duration) {}
    ScaleTween(float from, float to, float duration) : TweenComponent(Vec3(from), Vec3(to), duration) {}

private:
    void show(Vec3 value) override { object().localScale = value; }
};

} // namespace plombix
