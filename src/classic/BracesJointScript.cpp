/*
 * Shows the joint and the wire towards a neighbour once that neighbour is active; nothing here
 * hides them again.
 */
#include "classic/BracesJointScript.h"

namespace plombix {

void BracesJointScript::onFrame() {
    for (const auto& [neighbor, wire] :
         {std::pair(rightNeighbor, RightCylinder), std::pair(leftNeighbor, LeftCylinder)})
        if (neighbor && neighbor->active()) {
            Sphere->setActive(true);
            wire->setActive(true);
        }
}

} // namespace plombix
