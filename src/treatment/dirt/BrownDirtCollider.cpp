#include "treatment/dirt/BrownDirtCollider.h"

#include "treatment/dirt/BrownDirtRemoverTool.h"

namespace plombix {

void BrownDirtCollider::onContactStay(Collider& other) {
    if (other.object().name != "BrownDirtRemoverTool")
        return;
    get<Image>().color.a = static_cast<float>(--stepsLeft) / StepsToClear;
    if (stepsLeft > 0)
        return;
    get<Collider>().setEnabled(false);
    hint->setActive(false);
    auto& scrubber = brownDirtRemoverToolGO->get<BrownDirtRemoverTool>();
    if (++scrubber.proccessedDirtCount > BrownDirtRemoverTool::EnoughSpots)
        scrubber.ObjectPointerUp(); // nothing is left to scrub, so it leaves the hand by itself
}

} // namespace plombix
