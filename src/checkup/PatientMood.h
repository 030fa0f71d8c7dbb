#pragma once

#include "engine/Engine.h"

namespace plombix {

// Lets a patient's face follow what is being done: it wears the first of its looks that applies.
class PatientMood : public Script {
public:
    struct Look {
        std::function<bool()> applies;
        std::optional<Sprite> eyelids; // none leaves the eyes open and blinking
        Sprite mouth;
    };

    std::vector<Look> looks;
    Ref<Image> eyelids;
    Ref<Image> mouth;

private:
    void onLateFrame() override;
};

} // namespace plombix
