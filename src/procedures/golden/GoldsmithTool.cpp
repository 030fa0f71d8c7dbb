/*
 * Holds the drag steps that the panel's tools share and calls each tool's own hook after them.
 * canMove guards every pointer step and contact. The scale tween doubles as state: it runs while
 * an armed tool waits and is off while the tool is held.
 */
#include "procedures/golden/GoldsmithTool.h"

namespace plombix {

void GoldsmithTool::BeginDrag() {
    if (!canMove)
        return;
    tween(object()).stop(); // it may have been caught on its way home
    toolScale->setEnabled(false);
    toolCollid->setEnabled(true);
    onTakenUp();
}

void GoldsmithTool::Drag() {
    if (!canMove)
        return;
    // arm() may switch the tween on during a drag, so it is switched off again here and isHeld()
    // stays right.
    toolScale->setEnabled(false);
    object().setPosition(pointer().position());
    onDragged();
}

void GoldsmithTool::PointerUp() {
    if (!canMove)
        return;
    toolScale->setEnabled(true);
    toolCollid->setEnabled(false);
    goHome();
    onPutDown();
}

void GoldsmithTool::arm() {
    canMove = true;
    toolScale->setEnabled(true);
}

// Does not send the tool home, and PointerUp ignores a locked tool, so one locked in the hand
// needs its own call to goHome.
void GoldsmithTool::lock() {
    canMove = false;
    toolScale->setEnabled(false);
}

void GoldsmithTool::goHome() {
    tween(object()).moveTo(returningPos, local(returnTime_, Ease::OutBack));
}

Routine GoldsmithTool::reset(Ref<Image> picture, Ref<Image> another) {
    co_await seconds(0.7f);
    picture->takesHits = true;
    if (another)
        another->takesHits = true;
}

void GoldsmithTool::onContactEnter(Collider& other) {
    if (canMove)
        onTouch(other);
}

} // namespace plombix
