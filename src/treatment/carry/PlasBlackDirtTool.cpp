/*
 * Pulls the black tooth, carries it to its dish and then offers a new one. haveAlreadyLeaf splits
 * the contacts into picking and unloading, and MoveBackE runs after the unloading. NextTool is not
 * called here: TeethAttach does that once the new tooth is in.
 */
#include "treatment/carry/PlasBlackDirtTool.h"

#include "core/MyUtils.h"
#include "core/Visit.h"

namespace plombix {

void PlasBlackDirtTool::ObjectBeginDrag() {
    // Runs even if the drag is then refused; ObjectPointerUp calls resetWithSideTools just as
    // unconditionally.
    takeHits(false);
    if (!mayHandle())
        return;
    grabWithLoad();
    if (!haveAlreadyLeaf)
        hint->setActive(true);
}

void PlasBlackDirtTool::ObjectPointerUp() {
    if (mayPutDown())
        putBack(*hint);
    resetWithSideTools();
}

void PlasBlackDirtTool::onContactEnter(Collider& other) {
    if (other.tag() == "BlackDirtCollider" && !haveAlreadyLeaf) {
        object().setParent(*moveableParent);
        pick(other.object());
        _blackDirtTray->TweenEnable();
        sound().PlayPuttingTeethBackSound();
    } else if (other.tag() == "BlackDirtTrayCollider" && haveAlreadyLeaf) {
        // Clears haveAlreadyLeaf, so touching the dish again does nothing.
        unload();
        sound().PlayPuttingTeethBackSound();
        _blackDirtTray->Dirt();
        start(MoveBackE());
    }
}

Routine PlasBlackDirtTool::MoveBackE() {
    canMove = false;
    co_await showFor(finishParticle, 2);
    sound().PlayDoneEffectSound();
    straighten();
    putDown();
    co_await seconds(MyConstants::moveBackSpeed);
    slideAway(*blackDirtTrayGO);
    if (greenOxygenParticle)
        greenOxygenParticle->setActive(false);
    co_await seconds(0.7f);
    pulse(false);
    co_await offerNewTooth();
    co_await seconds(1);
    co_await resetBoth();
}

Routine PlasBlackDirtTool::offerNewTooth() {
    // The golden tooth treatment and the career get the panel; other treatments get the tray of
    // teeth a second later.
    if (MyUtils::GetBool(MyConstants::GAMEPLAY_GOLDENTOOTH) || inCareer()) {
        goldenToothPanel->setActive(true);
    } else {
        co_await seconds(1);
        teethTray->setActive(true);
    }
}

} // namespace plombix
