#pragma once

#include "engine/Engine.h"

namespace plombix {

// A workshop closes by sliding its body up to this height.
inline constexpr float WorkshopAway = 1300;

// Lets the patient show through a workshop as far as its body has slid away.
class WorkshopFade : public Script {
public:
    Ref<Object> body;

private:
    void onLateFrame() override { object().opacity = glm::clamp(1 - body->localPosition.y / WorkshopAway, 0.f, 1.f); }
};

} // namespace plombix
