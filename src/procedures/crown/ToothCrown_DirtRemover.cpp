/*
 * Fades each patch of dirt while the tool touches it, and sends the tool home when the last patch
 * is gone.
 */
#include "procedures/crown/ToothCrown_DirtRemover.h"

#include "core/MyConstants.h"
#include "core/SoundController.h"

namespace plombix {

void ToothCrown_DirtRemover::onContactStay(Collider& other) {
    if (other.object().name != "dirt")
        return;
    Image& dirtSprite = other.object().get<Image>();
    Color& dirtColor = dirtSprite.color;
    // Ten contact calls take a patch from an alpha of 1 to about 0.5.
    dirtColor.a -= 0.05f;
    if (dirtColor.a <= MyConstants::faintestSeen)
        finishPatch(other);
}

void ToothCrown_DirtRemover::finishPatch(Collider& dirt) {
    // Without its collider, a finished patch cannot be counted twice.
    dirt.setEnabled(false);
    dirt.object().get<Image>().color.a = 0;
    dirt.object().child(0).setActive(false);
    sound().PlayScratchSound();
    // The count must match exactly: with a total of 3, the third patch ends the work.
    if (++collisionNo != totalCollisions)
        return;
    get<Collider>().setEnabled(false);
    object().parent()->tag = Untagged;
    object().send("MoveBack");
}

} // namespace plombix
