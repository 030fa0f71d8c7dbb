/*
 * Plays a single pluck in which the plier reaches the tooth, takes it as a child, swaps to its
 * closed picture and then lets its animator run.
 */
#include "procedures/replacement/ToothReplace_Plier.h"

namespace plombix {

void ToothReplace_Plier::ObjectDrag() {
    // The exchange returns the old flag, so later drags find true and start nothing.
    if (!std::exchange(isPlucked, true))
        start(PlierAnimation());
}

Routine ToothReplace_Plier::PlierAnimation() {
    tween(movingPlier).moveToY(8.8f, linear(0.3f));
    co_await seconds(0.31f);
    // The tooth must be a child before the animator runs, or it would stay behind.
    badTooth->setParent(*movingPlier);
    movingPlier->get<Image>().setEnabled(false);
    movingPlier->child(0).setActive(true);
    co_await seconds(1);
    movingPlier->get<Animator>().setEnabled(true);
}

} // namespace plombix
