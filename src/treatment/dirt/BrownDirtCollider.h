#pragma once

#include "engine/Engine.h"

namespace plombix {

// A brown spot. It fades for as long as the scrubber is on it, and never comes back.
class BrownDirtCollider : public Script {
public:
    Ref<Object> hint;
    Ref<Object> brownDirtRemoverToolGO;

private:
    static constexpr int StepsToClear = 40;

    void onContactStay(Collider& other) override;

    int stepsLeft = StepsToClear;
};

} // namespace plombix
