/*
 * Builds clips out of tracks and events and plays them one at a time. A track samples its curve
 * and writes the value to its target; the clip's building methods return the clip, so calls can be
 * chained. In a frame, animate follows a transition if one applies, advances the time, poses the
 * targets, moves on if the clip has ended and lastly sends the events that fell due. Playing,
 * queueing and transitions share the current clip and its elapsed time.
 */
#include "engine/Animator.h"

#include <algorithm>

namespace plombix {

namespace {

// Below zero, so that an event at time 0 still counts as later than what has been sent.
constexpr float BeforeTheStart = -1;

} // namespace

Clip& Clip::looping() {
    loops_ = true;
    return *this;
}

Clip& Clip::then(std::string nextClip) {
    next_ = std::move(nextClip);
    return *this;
}

Clip& Clip::position(Object& target, Curve<Vec2> keys) {
    return track(target, std::move(keys), [](Object& object, Vec2 value) { object.setLocalPosition(value); });
}

Clip& Clip::position3(Object& target, Curve<Vec3> keys) {
    return track(target, std::move(keys), [](Object& object, Vec3 value) { object.localPosition = value; });
}

Clip& Clip::angle(Object& target, Curve<float> keys) {
    return track(target, std::move(keys), [](Object& object, float value) { object.setAngle(value); });
}

Clip& Clip::euler(Object& target, Curve<Vec3> keys) {
    return track(target, std::move(keys), [](Object& object, Vec3 value) { object.setLocalEuler(value); });
}

Clip& Clip::scale(Object& target, Curve<float> keys) {
    return track(target, std::move(keys), [](Object& object, float value) { object.setScale(value); });
}

Clip& Clip::opacity(Object& target, Curve<float> keys) {
    return track(target, std::move(keys), [](Object& object, float value) { object.opacity = value; });
}

Clip& Clip::fill(Image& target, Curve<float> keys) {
    return track(target, std::move(keys), [](Image& image, float value) { image.fillAmount = value; });
}

Clip& Clip::frames(Image& target, std::vector<Sprite> sprites) {
    // The index rises evenly from 0 to the number of sprites. With four sprites over one second,
    // 0.3 gives 1.2 and so sprite 1; the very end gives 4, which the minimum below turns into
    // sprite 3. The list must not be empty.
    const Curve<float> index{{0, 0}, {length_, static_cast<float>(sprites.size()), Ease::Linear}};
    return track(target, index, [sprites = std::move(sprites)](Image& image, float value) {
        image.setSprite(sprites.at(std::min(static_cast<size_t>(value), sprites.size() - 1)));
    });
}

Clip& Clip::event(float time, Action call) {
    events_.emplace_back(time, std::move(call));
    return *this;
}

Animator& Animator::add(Clip clip) {
    // clips_ is a deque because current_ points into it: appending leaves its elements where they
    // are.
    clips_.push_back(std::move(clip));
    return *this;
}

Animator& Animator::addEntry(Clip clip) {
    // The name is copied before the clip is moved away.
    entry_ = clip.name_;
    return add(std::move(clip));
}

Animator& Animator::addTransition(Transition transition) {
    // Makes the parameter known with the value 0, and keeps the value it has if an earlier
    // transition uses it too. Setting a parameter that no transition names throws.
    parameters_.try_emplace(transition.parameter);
    transitions_.push_back(std::move(transition));
    return *this;
}

void Animator::play(const std::string& clip) {
    const auto found = std::ranges::find(clips_, clip, &Clip::name_);
    if (found == clips_.end())
        throw EngineError("'", object().name, "' has no clip \"", clip, "\"");
    current_ = &*found;
    playing_ = true;
    elapsed_ = 0;
    toldUpTo_ = BeforeTheStart;
}

void Animator::play() {
    play(clips_.at(0).name_);
}

void Animator::queue(const std::string& clip) {
    playing_ ? queued_.push_back(clip) : play(clip);
}

void Animator::stop() {
    // With no current clip, the next onEnable starts the entry clip again.
    current_ = nullptr;
    playing_ = false;
    queued_.clear();
}

void Animator::setTrigger(const std::string& name) {
    parameter(name) = {1, true};
}

void Animator::setParameter(const std::string& name, float value) {
    parameter(name) = {value, false};
}

Animator::Parameter& Animator::parameter(const std::string& name) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end())
        throw EngineError("no transition on '", object().name, "' uses \"", name, "\"");
    return found->second;
}

void Animator::onEnable() {
    if (!current_ && !entry_.empty())
        play(entry_);
}

void Animator::dropWork() {
    stop();
}

// Takes the first transition that matches, in the order they were added, and at most one per call.
void Animator::followTransitions() {
    for (const Transition& transition : transitions_) {
        Parameter& given = parameters_[transition.parameter];
        if (given.value != transition.value || (!transition.from.empty() && transition.from != currentClip()))
            continue;
        // A plain parameter keeps its value, so without this check it would restart its clip every
        // frame. A trigger may restart the current clip, since it is used up below.
        if (!given.isTrigger && transition.to == currentClip())
            continue;
        if (given.isTrigger)
            given.value = 0;
        return play(transition.to);
    }
}

void Animator::animate() {
    followTransitions();
    if (!playing_)
        return;
    // Still refers to this clip after finishClip has made another one current, so the events at
    // its end are sent too.
    const Clip& clip = *current_;
    elapsed_ += clock().deltaIn(time) * speed;
    // The slack absorbs rounding in the summed frame times. An ended clip is posed at its exact
    // length, which lands on the last key.
    const bool ended = elapsed_ + TimeSlack >= clip.length_;
    const float now = ended ? clip.length_ : elapsed_;
    // Must come before finishClip, which resets toldUpTo_ for the next round. A step from 0.48 to
    // 0.5 sends an event at 0.5, and the next step does not repeat it.
    const float told = std::exchange(toldUpTo_, now);
    for (const auto& track : clip.tracks_)
        track(now);
    if (ended)
        finishClip();
    // Last, so that a listener is free to play another clip or to stop this one.
    for (const auto& [moment, call] : clip.events_)
        if (moment > told && moment <= now)
            guarded(call);
}

// A queued clip goes first, even before another round of a looping clip, then the clip named by
// then().
void Animator::finishClip() {
    if (!queued_.empty()) {
        play(queued_.front());
        // Removed only now, because play was given a reference to this string.
        queued_.pop_front();
    } else if (!current_->next_.empty()) {
        play(current_->next_);
    } else {
        playing_ = current_->loops_;
        // Carries the overshoot into the next round: 1.01 in a clip of length 1 goes on from 0.01.
        elapsed_ -= current_->length_;
        toldUpTo_ = BeforeTheStart;
    }
}

} // namespace plombix
