/*
 * Fades one spot by a step for each contact callback from the scrubber, then adds it to the tool's
 * count.
 */
#include "treatment/dirt/BrownDirtCollider.h"

#include "core/MyConstants.h"

namespace plombix {

void BrownDirtCollider::onStart() {
    imgOfThis = get<Image>();
    _brownDirtRemoverTool = brownDirtRemoverToolGO->get<BrownDirtRemoverTool>();
}

void BrownDirtCollider::onContactStay(Collider& other) {
    if (other.object().name != "BrownDirtRemoverTool")
        return;
    // After 10 steps 30 remain, giving 30 / 40 = 0.75. The cast keeps the division from truncating
    // to 0.
    imgOfThis->color.a = static_cast<float>(--stepsLeft) / StepsToClear;
    if (imgOfThis->color.a > MyConstants::faintestSeen)
        return;
    imgOfThis->color.a = 0;
    get<Collider>().setEnabled(false);
    hint->setActive(false);
    // The count is raised before the test, so the eighth spot triggers the release, not the
    // seventh.
    if (++_brownDirtRemoverTool->proccessedDirtCount > BrownDirtRemoverTool::EnoughSpots)
        _brownDirtRemoverTool->ObjectPointerUp(); // nothing is left to scrub, so it leaves the hand by itself
}

} // namespace plombix
