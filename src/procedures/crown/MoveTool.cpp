/*
 * Carries a tool between its tray and the patient. Taking it up swaps the tray picture for the
 * moving tool. Letting go or finishing calls goHome, then ChangeImages after a delay, then
 * EnableTool. canBegin is false from the take-up until EnableTool, so a drag cannot start during
 * the return, and canDrag tells Drag and EndDrag that a take-up really happened.
 */
#include "procedures/crown/MoveTool.h"

#include "core/SoundController.h"
#include "procedures/crown/ToothCrown_Manager.h"

namespace plombix {

// Delayed calls and sent messages go by name, so the steps reached that way are registered here.
MoveTool::MoveTool() {
    answers("MoveBack", &MoveTool::MoveBack);
    answers("ChangeImages", &MoveTool::ChangeImages);
    answers("EnableTool", &MoveTool::EnableTool);
}

// Notes the tool's parent and its place there before a docking can move it under a target.
void MoveTool::onStart() {
    toolParent = object().parent();
    movingTool = object().child(0);
    childNo = object().siblingIndex();
}

bool MoveTool::free() const {
    return object().tag != Untagged && !GameplayMainManager::Instance()->sideToolCollide;
}

void MoveTool::BeingDrag() {
    if (!free() || !canBegin)
        return;
    GameplayMainManager::Instance()->disableSideToolRaycasts();
    sound().PlayButtonTapSound();
    canBegin = false;
    movingTool->setActive(true);
    get<Image>().setEnabled(false);
    tween(object()).rotateTo(beginRot, {.time = 0.5f, .ease = Ease::OutBack});
    object().parent()->bringToFront();
    get<Collider>().setEnabled(true);
    tween(object()).stopOldest(); // what is left of its way home, or else the turn just begun
    // The old value is false only at the first take-up, so ResetHints runs just that once.
    if (!std::exchange(isFirstTime, true))
        ResetHints();
    ShowHints();
    canDrag = true;
}

void MoveTool::Drag() {
    if (free() && canDrag)
        object().setPosition(pointer().position());
}

// A drag that never took the tool up must not put it down: the late change of pictures would fall into the next drag.
void MoveTool::EndDrag() {
    if (!free() || !canDrag)
        return;
    goHome();
    DisableHints();
    // The way home takes 0.3 s, so the pictures change after the tool has arrived. EnableTool
    // follows 0.1 s later, which allows a new drag about 0.5 s after letting go.
    callLater("ChangeImages", 0.4f);
    canDrag = false;
    movingTool->tag = Untagged;
}

void MoveTool::MoveBack() {
    // From here free() refuses the tool, even though ChangeImages still leads on to EnableTool and
    // sets canBegin.
    object().tag = Untagged;
    goHome();
    sound().PlayDoneEffectSound();
    callLater("ChangeImages", 0.6f);
    ToothCrown_Manager::instance->callLater("ToolOut", 0.6f);
}

void MoveTool::goHome() {
    // A docked tool is still a child of its target, so it goes back under its own parent before
    // the way home begins.
    object().setParent(*toolParent);
    tween(object()).moveTo(returnPosition, linear(0.3f));
    tween(object()).rotateTo(endRot, linear(0.3f));
    // With its collider off, the tool touches no target until the next take-up turns it on.
    get<Collider>().setEnabled(false);
}

void MoveTool::ChangeImages() {
    movingTool->setActive(false);
    get<Image>().setEnabled(true);
    object().setSiblingIndex(childNo);
    callLater("EnableTool", 0.1f);
}

void MoveTool::ResetHints() {
    for (const Ref<Image>& hint : hints)
        hint->setEnabled(true);
}

void MoveTool::DisableHints() {
    for (const Ref<Image>& hint : hints)
        hint->object().setActive(false);
}

Routine MoveTool::ShowHints_E() {
    co_await nextFrame();
    for (const Ref<Image>& hint : hints) {
        hint->setFade(1);
        hint->object().setActive(true);
    }
}

} // namespace plombix
