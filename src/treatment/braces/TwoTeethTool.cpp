/*
 * Shares hints, docking and the tooth count between the cream and brace tools.
 */
#include "treatment/braces/TwoTeethTool.h"

namespace plombix {

void TwoTeethTool::ObjectPointerUp() {
    if (!mayHandle())
        return;
    putDown();
    pulse(true);
    showHints(false);
    resetWithSideTools();
}

void TwoTeethTool::showHints(bool shown) {
    hintParent1->setActive(shown);
    hintParent2->setActive(shown);
}

void TwoTeethTool::dock() {
    canMove = isBegin = false;
    // Counted here, before the callers start MoveBackE, which compares the count with 2.
    ++count;
    seekContacts(false);
    // The new parent is set before the callers tween to the tooth's local position.
    object().setParent(*moveableParent);
    showHints(false);
    sound().PlayCreamSound();
}

void TwoTeethTool::readyForSecondTooth() {
    EnableTween();
    takeHits(true);
}

} // namespace plombix
