#pragma once

#include "engine/Engine.h"

namespace plombix {

// Lets the screens set off the patient's moods.
class AnimatorState : public Script {
public:
    static inline Ref<AnimatorState> instance;

    static void Jhatka();
    static void CompleteTrigger();
    static void FailTrigger();

private:
    void onCreate() override;

    Ref<Animator> anim;
};

} // namespace plombix
