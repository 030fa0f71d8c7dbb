/*
 * Hands each cell to pixelTemplate on start; it must be set by then, or the call throws.
 */
#include "classic/PixelInstantiateTemp.h"

#include "classic/MaskEnableOnTrigger.h"

namespace plombix {

void PixelInstantiateTemp::onStart() {
    object().forEach([this](Object& each) {
        if (each.find<MaskEnableOnTrigger>())
            pixelTemplate(each);
    });
}

} // namespace plombix
