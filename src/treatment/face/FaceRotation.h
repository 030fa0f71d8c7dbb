#pragma once

#include "engine/Engine.h"

namespace plombix {

// Sways a head gently from side to side.
class FaceRotation : public Script {
public:
    void StartFaceAnim() { start(FaceRotationE(), "FaceRotationE"); }
    void StopFaceAnim();

private:
    void onStart() override { StartFaceAnim(); }
    Routine FaceRotationE();
};

} // namespace plombix
