/*
 * Fetches three things one by one: pluck takes an item, drop puts it in the dish, and LeafDropE
 * sends the tool home or, after the third, starts the subclass's MoveBackE. leafName links an item
 * to its hint and its picture in the dish.
 */
#include "treatment/carry/Tweezers.h"

#include "treatment/face/CharacterEyebrow.h"

namespace plombix {

void Tweezers::takeHold() {
    grabWithLoad();
    hintParent->setActive(true);
    _gameplayMainManager->ZoomInMouth();
    maybeProtest();
}

void Tweezers::letGo() {
    putBack(*hintParent);
    isBegin = false;
    _gameplayMainManager->ZoomOutMouth();
}

void Tweezers::onContactEnter(Collider& other) {
    if (other.tag() == itemTag_ && !haveAlreadyLeaf)
        pluck(other.object());
    else if (other.tag() == dishTag_ && haveAlreadyLeaf)
        drop();
}

void Tweezers::pluck(Object& item) {
    pick(item);
    leafName = item.name;
    // The dish slides in with the first item and stays for the other two.
    if (leafCount == 0)
        dirtTray->TweenEnable();
    if (leafName == "1")
        hint1->setActive(false);
    else if (leafName == "2")
        hint2->setActive(false);
    else if (leafName == "3")
        hint3->setActive(false);
    sound().PlayCatchingBugsSound();
    cryOuch();
    CharacterEyebrow::instance->PainExpression();
}

void Tweezers::drop() {
    unload();
    // Counted before LeafDropE reads it: 1 and 2 lead home, 3 to the finish.
    ++leafCount;
    sound().PlayCatchingBugsSound();
    if (leafName == "1")
        dirtTray->Leaf1();
    else if (leafName == "2")
        dirtTray->Leaf2();
    else if (leafName == "3")
        dirtTray->Leaf3();
    start(LeafDropE());
}

// A moment over the dish, and then home for the next.
Routine Tweezers::LeafDropE() {
    canMove = false;
    co_await seconds(1);
    if (leafCount > 2) {
        // canMove stays false here, and letGo is skipped, so MoveBackE has to zoom out and hide
        // the hints through beginFinish.
        start(MoveBackE());
        co_return;
    }
    canMove = true;
    letGo();
    resetWithSideTools();
    // Undoes what pick set, so the side tools are free between two items.
    _gameplayMainManager->toolSelected = false;
}

void Tweezers::beginFinish() {
    _gameplayMainManager->ZoomOutMouth();
    hintParent->setActive(false);
}

} // namespace plombix
