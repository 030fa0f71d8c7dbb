/*
 * Shows the cream on a tooth once its tool has touched it.
 */
#include "treatment/braces/BracesCreamCollider.h"

namespace plombix {

void BracesCreamCollider::onContactEnter(Collider& other) {
    if (takes(other, "BracesCreamTool"))
        start(CreamAnimE());
}

Routine BracesCreamCollider::CreamAnimE() {
    // BracesCreamTool shows its squeezed picture from 0.3 to 0.6 seconds, so the cream appears
    // after that.
    co_await seconds(1.2f);
    co_await swellIn(creamImageGO);
}

} // namespace plombix
