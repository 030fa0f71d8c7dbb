/*
 * Turns both handles about z by 50 degrees per unit of local height, always from the angles kept
 * at creation, so that the turns never add up.
 */
#include "classic/PlierToolScript.h"

namespace plombix {

void PlierToolScript::onCreate() {
    const Vec3 upper = upperHandle->localEuler();
    const Vec3 lower = lowerhandle->localEuler();
    std::tie(defaulUpperXRotation, defaulUpperYRotation, defaulUpperZRotation) = std::tie(upper.x, upper.y, upper.z);
    std::tie(defaulLowerXRotation, defaulLowerYRotation, defaulLowerZRotation) = std::tie(lower.x, lower.y, lower.z);
}

void PlierToolScript::onFrame() {
    // At a height of 1.2 or -1.2 this is 60.
    const float opening = 50 * std::abs(object().localPosition.y); // degrees
    upperHandle->setLocalEuler({defaulUpperXRotation, defaulUpperYRotation, defaulUpperZRotation - opening});
    lowerhandle->setLocalEuler({defaulLowerXRotation, defaulLowerYRotation, defaulLowerZRotation - opening});
}

} // namespace plombix
