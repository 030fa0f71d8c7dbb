/*
 * Turns elapsed time into a share of a motion, and such a share into a point on a curve, which may
 * pass beyond 0 or 1 on its way.
 */
#include "engine/Ease.h"

#include "engine/Clock.h"

#include <glm/gtx/easing.hpp>

#include <cmath>

namespace plombix {

namespace {

// Arrives early, then swings about the end a little.
float spring(float t) {
    // At t = 0.5 the cosine is -1, so the result is 1 + 0.125 = 1.125, past the end; the cube
    // shrinks the later swings.
    return 1 - (1 - t) * (1 - t) * (1 - t) * std::cos(t * t * 4 * glm::pi<float>());
}

} // namespace

float eased(Ease ease, float t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::OutExpo: return glm::exponentialEaseOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
    case Ease::OutBounce: return glm::bounceEaseOut(t);
    case Ease::InOutBounce: return glm::bounceEaseInOut(t);
    case Ease::Spring: return spring(t);
    }
    return t;
}

float progressOf(float elapsed, float duration, Loop loop) {
    // Over at once, even when looping, and the division below never meets a zero.
    if (duration <= 0)
        return 1;
    const float laps = elapsed / duration;
    switch (loop) {
    case Loop::Repeat: return laps - std::floor(laps);
    // Forth in one lap, back in the next: 1.25 laps leave -0.75, so 0.75.
    case Loop::PingPong: return std::abs(std::remainder(laps, 2.f));
    case Loop::None: break;
    }
    return elapsed + TimeSlack >= duration ? 1 : laps;
}

} // namespace plombix
