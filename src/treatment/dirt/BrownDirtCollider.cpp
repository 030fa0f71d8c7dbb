#include "treatment/dirt/BrownDirtCollider.h"

namespace plombix {

void BrownDirtCollider::onStart() {
    imgOfThis = get<Image>();
    _brownDirtRemoverTool = brownDirtRemoverToolGO->get<BrownDirtRemoverTool>();
}

void BrownDirtCollider::onContactStay(Collider& other) {
    if (other.object().name != "BrownDirtRemoverTool")
        return;
    imgOfThis->color.a = static_cast<float>(--stepsLeft) / StepsToClear;
    if (stepsLeft > 0)
        return;
    get<Collider>().setEnabled(false);
    hint->setActive(false);
    if (++_brownDirtRemoverTool->proccessedDirtCount > BrownDirtRemoverTool::EnoughSpots)
        _brownDirtRemoverTool->ObjectPointerUp(); // nothing is left to scrub, so it leaves the hand by itself
}

} // namespace plombix
