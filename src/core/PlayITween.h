/*
 * Holds the settings of one tween together with the pose that its object had at creation. The
 * scene's values must be in place before onCreate, which reads callType to decide whether to play.
 * The noted pose serves both a restart from the initial values and a reverse run, so neither makes
 * sense before onCreate.
 */
#pragma once

#include "engine/Engine.h"

namespace plombix {

// Plays one tween that the scene has set up on its own object.
class PlayITween : public Script {
public:
    enum class CallType { Created, Activated, Manual };
    // These values index the table in kindOf, so the two orders must agree.
    enum class TweenType {
        MoveTo,
        MoveFrom,
        RotateTo,
        RotateFrom,
        ScaleTo,
        ScaleFrom,
        ShakePosition,
        ShakeRotation,
        ShakeScale,
        PunchPosition,
        PunchRotation,
        PunchScale,
    };
    enum class DurationType { time, speed };
    enum class CallbackTrigger { onstart, onupdate, oncomplete };

    CallType callType = CallType::Created;
    bool useCallDelay = false;
    float callDelayTime = 0;
    // Heeded only when callType is Activated.
    bool playFromInitialValues = false;
    TweenType tweenType = TweenType::MoveTo;
    Vec3 tweenValue{0};
    DurationType durationType = DurationType::time;
    // Seconds, or a speed if durationType says so; shakes and punches take it as seconds
    // regardless.
    float duration = 0;
    float delay = 0;
    Ease easeType = Ease::Linear;
    Loop loopType = Loop::None;
    bool isLocal = true;
    bool ignoreTimeScale = false;
    CallbackTrigger callbackTrigger = CallbackTrigger::onstart;
    std::vector<Action> eventCallbacks;

    // playSoon calls by this name, so both strings must match.
    PlayITween() { answers("PlayTween", &PlayITween::PlayTween); }

    void PlayTween();
    void PlayTweenReverse();
    void InvokeEventCallback();

private:
    void onCreate() override;
    void onEnable() override;
    void playSoon();
    void restoreInitialValues();
    Vec3 initialValue(Channel channel) const;
    TweenOptions options() const;
    TweenOptions withCallback(TweenOptions options);

    Vec3 initialPositionLocal, initialRotationLocal, initialScaleLocal;
    Vec3 initialPositionWorld, initialRotationWorld, initialScaleWorld;
};

} // namespace plombix
