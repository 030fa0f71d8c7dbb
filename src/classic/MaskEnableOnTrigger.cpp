#include "classic/MaskEnableOnTrigger.h"

#include "engine/space/TextureCamera.h"

namespace plombix {

void MaskEnableOnTrigger::onTriggerEnter(Object& other) {
    if (other.tag != "Cursor")
        return;
    object().get<SpriteMask>().setEnabled(true);
    object().get<RotationTween>().setEnabled(true);
    object().get<SphereCollider>().setEnabled(false);
    ++gridMaskCounter->count;
}

} // namespace plombix
