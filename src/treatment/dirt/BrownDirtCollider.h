#pragma once

#include "treatment/dirt/BrownDirtRemoverTool.h"

namespace plombix {

// A brown spot. It fades for as long as the scrubber is on it, and never comes back.
class BrownDirtCollider : public Script {
public:
    Ref<Object> hint;
    Ref<Object> brownDirtRemoverToolGO;

private:
    static constexpr int StepsToClear = 40;

    void onStart() override;
    void onContactStay(Collider& other) override;

    Ref<Image> imgOfThis;
    Ref<BrownDirtRemoverTool> _brownDirtRemoverTool;
    int stepsLeft = StepsToClear;
};

} // namespace plombix
