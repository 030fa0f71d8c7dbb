/*
 * Plays changes of position, rotation and scale over time. A Tweener adds motions to the stage's
 * list; `advance` waits out the delay of each, lets `begin` fix its start and end from where the
 * target then stands, and writes the new value. Beginning a motion ends the one already running on
 * the same channel of the target. Stopping only marks a motion: the target stays where it is and
 * `onComplete` is not called.
 */
#include "engine/Tween.h"

#include "engine/Stage.h"

#include <algorithm>

namespace plombix {

namespace {

Vec3 read(const Object& object, Channel channel, Space space) {
    if (channel == Channel::Scale)
        return object.localScale;
    if (channel == Channel::Position)
        return space == Local ? object.localPosition : object.position();
    return space == Local ? object.localEuler() : toEuler(object.rotation());
}

void write(Object& object, Channel channel, Space space, Vec3 value) {
    if (channel == Channel::Scale)
        object.localScale = value;
    else if (channel == Channel::Position && space == Local)
        object.localPosition = value;
    else if (channel == Channel::Position)
        object.setPosition(value);
    else if (space == Local)
        object.setLocalEuler(value);
    else
        object.setRotation(fromEuler(value));
}

// An exception from a listener is logged here, so that the other motions still advance.
void notify(const Action& listener, const Object& target) {
    try {
        if (listener)
            listener();
    } catch (const std::exception& error) {
        logError("a tween on '", target.name, "': ", error.what());
    }
}

} // namespace

// Returns a changed copy, so options can be chained, as in `linear(1).after(0.5)`.
TweenOptions TweenOptions::after(float seconds) const {
    TweenOptions options = *this;
    options.delay = seconds;
    return options;
}

TweenOptions TweenOptions::inRealTime() const {
    TweenOptions options = *this;
    options.clock = Time::Real;
    return options;
}

TweenOptions local(float time, Ease ease) {
    return {.time = time, .ease = ease, .space = Local};
}

TweenOptions linear(float time) {
    return local(time, Ease::Linear);
}

void Tweener::moveTo(Vec3 position, const TweenOptions& options) {
    play(Channel::Position, TweenStyle::To, position, options);
}

void Tweener::moveTo(Vec2 position, const TweenOptions& options) {
    play(Channel::Position, TweenStyle::To, Vec3(position, 0), options, {true, true, false});
}

// The number fills all three axes, but only the one marked true moves; `takeStart` holds the
// others at their start.
void Tweener::moveToX(float x, const TweenOptions& options) {
    play(Channel::Position, TweenStyle::To, Vec3(x), options, {true, false, false});
}

void Tweener::moveToY(float y, const TweenOptions& options) {
    play(Channel::Position, TweenStyle::To, Vec3(y), options, {false, true, false});
}

void Tweener::rotateTo(Vec3 degrees, const TweenOptions& options) {
    play(Channel::Rotation, TweenStyle::To, degrees, options);
}

void Tweener::rotateTo(float degrees, const TweenOptions& options) {
    rotateTo(Vec3(0, 0, degrees), options);
}

void Tweener::rotateBy(float degrees, const TweenOptions& options) {
    play(Channel::Rotation, TweenStyle::By, Vec3(0, 0, degrees), options);
}

void Tweener::scaleTo(Vec3 scale, const TweenOptions& options) {
    play(Channel::Scale, TweenStyle::To, scale, options);
}

void Tweener::scaleTo(float uniform, const TweenOptions& options) {
    scaleTo(Vec3(uniform), options);
}

void Tweener::play(Channel channel, TweenStyle style, Vec3 value, const TweenOptions& options, glm::bvec3 axes) {
    if (style == TweenStyle::From) {
        // The target jumps to `value` at once, even with a delay; only the way back home waits.
        const Vec3 home = read(target_, channel, options.space);
        write(target_, channel, options.space, value);
        return play(channel, TweenStyle::To, home, options);
    }
    target_.stage().tweens.motions_.emplace_back(new Tweens::Motion{target_, channel, style, value, axes, options});
}

// A motion still waiting out its delay counts too.
bool Tweener::busy() const {
    return std::ranges::any_of(target_.stage().tweens.motions_,
                               [&](const auto& motion) { return !motion->over && motion->target.get() == &target_; });
}

void Tweener::stop() {
    while (busy())
        stopOldest();
}

void Tweener::stop(Channel channel) {
    for (const auto& motion : target_.stage().tweens.motions_)
        if (motion->target.get() == &target_ && motion->channel == channel)
            motion->over = true;
}

void Tweener::stopOldest() {
    // Motions are listed in the order they were played, so the first one not yet over is the
    // oldest.
    for (const auto& motion : target_.stage().tweens.motions_)
        if (motion->target.get() == &target_ && !std::exchange(motion->over, true))
            return;
}

// Turns `value` into the end of the way, or for a shake or punch into its reach.
void Tweens::Motion::takeStart() {
    from = read(*target, channel, options.space);
    if (style == TweenStyle::By)
        value += from;
    else if (style == TweenStyle::Punch && channel == Channel::Position && options.space == Local)
        value = target->localRotation * value;
    else if (style == TweenStyle::To)
        for (int axis = 0; axis < 3; ++axis) {
            // An axis left out gets its start as its end, and so adds no distance to the time
            // worked out below. A rotation ends at its start plus the shortest turn: going from
            // 350 to 10, a turn of 20 ends at 370.
            if (!axes[axis])
                value[axis] = from[axis];
            else if (channel == Channel::Rotation)
                value[axis] = from[axis] + shortestTurn(from[axis], value[axis]);
        }
    // With a speed given, the time follows from the distance: 300 units at 600 a second take 0.5
    // seconds.
    if (options.speed > 0)
        options.time = glm::distance(from, value) / options.speed;
}

Vec3 Tweens::Motion::at(float progress) const {
    // Falls from 1 to 0, so shakes and punches die down to `from`. With 4 swings, a punch at
    // progress 0.125 has a sine of 1 and stands 0.875 of `value` away.
    const float calming = 1 - progress;
    if (style == TweenStyle::Shake) {
        Random& random = target->stage().decorRandom;
        return from + value * calming * Vec3{random.range(-1.f, 1.f), random.range(-1.f, 1.f), random.range(-1.f, 1.f)};
    }
    if (style == TweenStyle::Punch)
        return from + value * calming * glm::sin(progress * static_cast<float>(options.swings) * glm::pi<float>());
    return glm::mix(from, value, eased(options.ease, progress));
}

void Tweens::advance(const Clock& clock) {
    // The count is fixed here, so motions that listeners add wait for the next pass. While its
    // target is inactive a motion stands still, its delay included.
    for (size_t i = 0, count = motions_.size(); i < count; ++i)
        if (Motion& motion = *motions_[i]; !motion.over && motion.target && motion.target->active())
            advance(motion, clock.deltaIn(motion.options.clock));
    std::erase_if(motions_, [](const auto& motion) { return motion->over || !motion->target; });
}

void Tweens::advance(Motion& motion, float delta) {
    const TweenOptions& options = motion.options;
    // Before the start `elapsed` counts the delay, afterwards the time played. The test comes
    // before `delta` is added: with a delay of 0.1 and frames of 0.05, the motion begins on its
    // third pass.
    if (!motion.begun && motion.elapsed + TimeSlack >= options.delay)
        begin(motion);
    motion.elapsed += delta;
    if (!motion.begun)
        return;
    const float progress = progressOf(motion.elapsed, options.time, options.loop);
    write(*motion.target, motion.channel, options.space, motion.at(progress));
    notify(options.onUpdate, *motion.target);
    // A looping motion does not complete by itself. For the others `over` is set first, so
    // `onComplete` finds this motion finished and may play the next.
    if (progress == 1 && options.loop == Loop::None) {
        motion.over = true;
        notify(options.onComplete, *motion.target);
    }
}

void Tweens::begin(Motion& motion) {
    // This motion is not yet marked as begun, so it does not end itself, and others still in their
    // delay are spared. The axes are not compared: a `moveToY` that begins ends a running
    // `moveToX`.
    for (const auto& other : motions_)
        other->over |= other->begun && other->channel == motion.channel && other->target == motion.target;
    motion.begun = true;
    motion.elapsed = 0;
    // Read before `onStart`, so a listener that moves the target does not shift the start.
    motion.takeStart();
    notify(motion.options.onStart, *motion.target);
}

} // namespace plombix
