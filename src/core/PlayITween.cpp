/*
 * Turns the settings made in the scene into one engine tween on the script's own object. Creation
 * notes the starting pose; then creation or activation, whichever callType names, queues PlayTween
 * by name, while a manual one waits for its caller. Playing forwards and in reverse both find
 * their channel and style in one table. The reverse goes by the noted pose and leaves out the
 * callbacks, except for a punch, which simply plays again.
 */
#include "core/PlayITween.h"

namespace plombix {

namespace {

struct Kind {
    Channel channel;
    TweenStyle style;
};

Kind kindOf(PlayITween::TweenType type) {
    using enum Channel;
    using enum TweenStyle;
    // The rows follow the order of TweenType, whose value is the index: ShakePosition is 6 and
    // finds {Position, Shake}. A new type needs its row at the same place.
    static constexpr std::array<Kind, 12> Kinds{{{Position, To},
                                                 {Position, From},
                                                 {Rotation, To},
                                                 {Rotation, From},
                                                 {Scale, To},
                                                 {Scale, From},
                                                 {Position, Shake},
                                                 {Rotation, Shake},
                                                 {Scale, Shake},
                                                 {Position, Punch},
                                                 {Rotation, Punch},
                                                 {Scale, Punch}}};
    return Kinds.at(static_cast<size_t>(type));
}

} // namespace

void PlayITween::onCreate() {
    initialPositionLocal = object().localPosition;
    initialRotationLocal = object().localEuler();
    initialPositionWorld = object().position();
    initialRotationWorld = toEuler(object().rotation());
    // Both hold the local scale, so isLocal makes no difference to a scale.
    initialScaleLocal = initialScaleWorld = object().localScale;
    if (callType == CallType::Created)
        playSoon();
}

void PlayITween::onEnable() {
    if (callType != CallType::Activated)
        return;
    if (playFromInitialValues)
        restoreInitialValues();
    playSoon();
}

void PlayITween::playSoon() {
    callLater("PlayTween", useCallDelay ? callDelayTime : 0);
}

void PlayITween::restoreInitialValues() {
    // A tween still under way would go on writing over the restored pose.
    tween(object()).stop();
    object().localScale = initialValue(Channel::Scale);
    if (isLocal) {
        object().localPosition = initialPositionLocal;
        object().setLocalEuler(initialRotationLocal);
    } else {
        object().setPosition(initialPositionWorld);
        object().setRotation(fromEuler(initialRotationWorld));
    }
}

void PlayITween::PlayTween() {
    const auto [channel, style] = kindOf(tweenType);
    tween(object()).play(channel, style, tweenValue, withCallback(options()));
}

void PlayITween::PlayTweenReverse() {
    const auto [channel, style] = kindOf(tweenType);
    // A punch comes back to where it began, so its reverse is the same tween, callbacks included.
    if (style == TweenStyle::Punch)
        return PlayTween();
    // Only the duration is passed on here, not the delay that a forward shake gets.
    if (style == TweenStyle::Shake)
        return tween(object()).play(channel, style, tweenValue, {.time = duration});
    const Vec3 reverseTweenValue = initialValue(channel);
    tween(object()).play(channel, style, reverseTweenValue, options());
}

void PlayITween::InvokeEventCallback() {
    for (const Action& callback : eventCallbacks)
        callback();
}

Vec3 PlayITween::initialValue(Channel channel) const {
    if (channel == Channel::Position)
        return isLocal ? initialPositionLocal : initialPositionWorld;
    if (channel == Channel::Rotation)
        return isLocal ? initialRotationLocal : initialRotationWorld;
    return isLocal ? initialScaleLocal : initialScaleWorld;
}

TweenOptions PlayITween::options() const {
    const TweenStyle style = kindOf(tweenType).style;
    // A shake leaves ease, loop, space and clock at the engine's defaults, whatever the scene has
    // set.
    if (style == TweenStyle::Shake)
        return {.time = duration, .delay = delay};
    // With a duration of 2 and durationType speed, MoveTo gets time 2 and speed 2, but PunchScale
    // gets time 2 and speed 0.
    return {.time = duration,
            .speed = durationType == DurationType::speed && style != TweenStyle::Punch ? duration : 0,
            .delay = delay,
            .ease = easeType,
            .loop = loopType,
            .space = isLocal ? Local : World,
            .clock = ignoreTimeScale ? Time::Real : Time::Game};
}

TweenOptions PlayITween::withCallback(TweenOptions options) {
    // The pointers lead into this function's own copy of the options, which is then returned.
    // Their order is that of CallbackTrigger: oncomplete is 2 and picks onComplete.
    const std::array triggers{&options.onStart, &options.onUpdate, &options.onComplete};
    *triggers.at(static_cast<size_t>(callbackTrigger)) = action(*this, &PlayITween::InvokeEventCallback);
    return options;
}

} // namespace plombix
