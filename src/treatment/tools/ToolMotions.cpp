/*
 * Small timed effects and voices; the routines can be awaited, so a tool can chain them in its own
 * work.
 */
#include "treatment/tools/ToolMotions.h"

#include "core/MyConstants.h"
#include "core/SoundController.h"

namespace plombix {

Routine pop(Ref<Object> object) {
    // Each wait is 0.02 s shorter than its tween, so the settling cuts in just before the swelling
    // ends, and the caller resumes just before the object is quite settled.
    for (const float scale : {1.3f, 1.f}) {
        tween(object).scaleTo(scale, linear(0.15f));
        co_await seconds(0.13f);
    }
}

Routine fillUp(Ref<Image> image) {
    for (int step = 0; step < 100; ++step) {
        // Adds to what is already there: an image that starts at 0 ends at about 1, after at least
        // a second.
        image->fillAmount += 0.01f;
        co_await seconds(0.01f);
    }
}

Routine showFor(Ref<Object> effect, float duration) {
    effect->setActive(true);
    co_await seconds(duration);
    effect->setActive(false);
}

void replay(Object& effect) {
    effect.setActive(false).setActive(true);
}

void cryOuch() {
    const int patient = MyConstants::CHARACTER_INT;
    if (patient == 1 || patient == 3)
        sound().PlayBoyOuch();
    else
        sound().PlayGirlOuch();
}

void maybeProtest() {
    if (randomInt(0, 2) == 1)
        sound().PlayNuhuh();
}

} // namespace plombix
