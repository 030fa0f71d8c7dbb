#pragma once

#include "classic/Event.h"
#include "engine/Engine.h"

namespace plombix {

// The pliers on a tooth. The pull is a clip that runs while the finger drags, and hurts for as long as it is down.
class PlierAnim : public Script {
public:
    using OnPain = Event<>;
    using OnRelieve = Event<>;
    static inline OnPain onPain;
    static inline OnRelieve onRelieve;

    PlierAnim();

    // The events of the clip
    void OnChange(); // it plays on by itself
    void OnStop();   // the finger drives it again
    void FinalPlugingSound();
    void ChangeTeeth();
    void OnAnimComplete();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    void pull();
    void rest();
    void halveReward();
    void wobble(bool on);
    Routine PlayIntervalSound();

    Ref<Animator> anim;
    Vec2 touchPos{0};
    bool inControl = true;
    bool calledOnce = false;
    bool intervalSoundStarted = false;
    bool finalPush = false;
    bool failedCalledOnce = false;
};

} // namespace plombix
