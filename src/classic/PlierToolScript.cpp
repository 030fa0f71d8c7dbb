#include "classic/PlierToolScript.h"

namespace plombix {

void PlierToolScript::onCreate() {
    defaulUpperRotation = upperHandle->localEuler();
    defaulLowerRotation = lowerhandle->localEuler();
}

void PlierToolScript::onFrame() {
    const Vec3 opening{0, 0, -50 * std::abs(object().localPosition.y)};
    upperHandle->setLocalEuler(defaulUpperRotation + opening);
    lowerhandle->setLocalEuler(defaulLowerRotation + opening);
}

} // namespace plombix
