#include "engine/space/Turntable.h"

#include "engine/Collider.h"

namespace plombix {

void Turntable::onStep() {
    constexpr float Step = Contacts::StepTime;
    speed_ += std::exchange(torque_, 0) / inertia * Step;
    object().rotate({0, speed_ * Step, 0});
    speed_ *= glm::max(1 - drag * Step, 0.f);
}

} // namespace plombix
