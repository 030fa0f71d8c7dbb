#pragma once

namespace plombix {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    OutSine,
    InOutSine,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    InOutBounce,
    Spring,
};

enum class Loop { None, Repeat, PingPong };

// Maps progress from 0 to 1 onto the curve; both ends are exact.
float eased(Ease ease, float progress);

// How far along, from 0 to 1, a motion of that duration is after `elapsed` seconds.
float progressOf(float elapsed, float duration, Loop loop);

} // namespace plombix
