/*
 * Sets the target's local position at once, then again each second for five seconds.
 */
#include "treatment/cavity/MedicineCollider.h"

namespace plombix {

Routine MedicineCollider::RepositionE() {
    object().setLocalPosition(Place);
    for (int time = 0; time < 5; ++time) {
        co_await seconds(1);
        object().setLocalPosition(Place);
    }
}

} // namespace plombix
