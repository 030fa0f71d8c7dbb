#pragma once

#include "treatment/face/FaceRotation.h"

namespace plombix {

// Switches between the pictures of a face.
class SetExpression : public Script {
public:
    Ref<Object> happyGO, normalGO, painGO, painExtreme;
    Ref<Object> simpleGO;            // once shown it stays
    Ref<ScaleTween> _tweenBase;      // plays with the extreme pain
    Ref<FaceRotation> _faceRotation; // may be absent

    SetExpression() { answers("Happy", &SetExpression::Happy); }

    void Happy() { show(*happyGO); }
    void Normal() { show(*normalGO); }
    void Simple() { show(*simpleGO); }
    void Pain(); // soon forgotten
    void PainExtreme();
    void DisableAll();
    void StartFace();
    void StopFace();

private:
    void onFrame() override;
    void show(Object& picture);
};

} // namespace plombix
