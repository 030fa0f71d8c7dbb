/*
 * Moves a fade toward its target at a fixed rate, in game or real time.
 */
#include "engine/Graphic.h"

namespace plombix {

void Graphic::setFade(float alpha) {
    fade_ = fadeTarget_ = alpha;
}

void Graphic::fadeTo(float alpha, float duration, Time time) {
    if (duration <= TimeSlack)
        return setFade(alpha);
    fadeTarget_ = alpha;
    // Taking off the slack makes the rate a hair faster, so that rounding does not cost an extra
    // frame.
    fadeRate_ = glm::abs(alpha - fade_) / (duration - TimeSlack);
    fadeTime_ = time;
}

void Graphic::animate() {
    if (fade_ != fadeTarget_)
        fade_ = moveToward(fade_, fadeTarget_, fadeRate_ * clock().deltaIn(fadeTime_));
}

} // namespace plombix
