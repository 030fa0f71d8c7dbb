#include "engine/space/Turntable.h"

#include "engine/Collider.h"

namespace plombix {

namespace {

constexpr float Step = Contacts::StepTime;

} // namespace

float Turntable::keptSpeed() const {
    return glm::max(1 - drag * Step, 0.f);
}

// The speed that the torque gives, times the steps' sum of what is kept of it.
float Turntable::turnAtRest(float torque) const {
    return torque / inertia * Step * Step / (1 - keptSpeed());
}

void Turntable::onStep() {
    speed_ += std::exchange(torque_, 0) / inertia * Step;
    object().rotate({0, speed_ * Step, 0});
    speed_ *= keptSpeed();
}

} // namespace plombix
