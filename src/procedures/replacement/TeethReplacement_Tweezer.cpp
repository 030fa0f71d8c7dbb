/*
 * Closes on a target, takes its bit along to the dish and destroys it there. The tool becomes
 * movable again after the first two bits, and the third sends it home through MoveBack.
 */
#include "procedures/replacement/TeethReplacement_Tweezer.h"

#include "core/SoundController.h"

namespace plombix {

void TeethReplacement_Tweezer::workOn(Collider& target) {
    heldPicture().setSprite(closeSprite);
    target.object().get<Image>().setEnabled(false);
    target.setEnabled(false);
    plant = target.object().child(1);
    // As a child of the tool the bit shares its turn and flight until it drops.
    plant->setParent(object());
    plant->setLocalPosition({-120, 0});
    start(tweezerAnim());
    sound().PlayCatchingBugsSound();
}

Routine TeethReplacement_Tweezer::tweezerAnim() {
    co_await seconds(0.3f);
    tween(object()).rotateTo(-5, linear(0.3f));
    co_await seconds(0.3f);
    tween(object()).moveTo({189, 276}, linear(0.3f));
    co_await seconds(0.3f);
    showRestingSprite();
    plant->get<Image>().setEnabled(true);
    tween(plant).moveTo({-120, -162}, linear(0.3f));
    co_await seconds(0.3f);
    plant->destroy();
    // Counts 1 and 2 give the move tag back. At 3 it must stay away, since MoveBack returns at
    // once unless the tool is Untagged.
    if (++count == 3)
        drag().MoveBack();
    else
        object().tag = TeethReplacement_ToolDrag::MoveTag; // it waits over the dish to be taken to the next bit
}

} // namespace plombix
