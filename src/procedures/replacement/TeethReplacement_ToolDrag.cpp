/*
 * Lets a tool follow the pointer while it carries the move tag, and sends it home on release or
 * when its work is done. Pointer down, drag and up each test the tag, so once the tool's script
 * has changed it, a drag or release no longer moves the tool. MoveBack is the way home for a
 * finished tool and the one path that reaches the sequencer.
 */
#include "procedures/replacement/TeethReplacement_ToolDrag.h"

#include "core/SoundController.h"
#include "procedures/replacement/TeethReplacement_Tools_Manager_Script.h"

namespace plombix {

void TeethReplacement_ToolDrag::onStart() {
    OldParent = object().parent();
    MovingTool = object().child(0);
    ToolIcon = get<Image>();
}

void TeethReplacement_ToolDrag::ObjectPointerDown() {
    get<Collider>().setEnabled(true);
    ToolIcon->takesHits = false;
    if (!movable())
        return;
    begin = true;
    sound().PlayButtonTapSound();
    showHints(true);
    showHeld(true);
    tween(object()).stop(); // caught on its way home, it would fly on, out of the finger and off its target
    tween(object()).rotateTo(rotate_value, linear(0.5f));
}

void TeethReplacement_ToolDrag::ObjectDrag() {
    if (movable() && begin)
        object().setPosition(pointer().position());
}

void TeethReplacement_ToolDrag::ObjectPointerUp() {
    // This comes before the tag test, so the collider goes off on every release, even when the
    // tool has just been put to work.
    get<Collider>().setEnabled(false);
    if (!movable())
        return;
    tween(object()).rotateTo(rotate_back_value, linear(0.1f));
    showHeld(false);
    showHints(false);
    tween(object()).moveTo(retPos, {.speed = 1000, .ease = Ease::Linear, .space = Local});
    start(reset());
}

void TeethReplacement_ToolDrag::MoveBack() {
    // A tool still tagged for moving is not finished and stays where it is.
    if (object().tag != Untagged)
        return;
    // A tool's script may have hung it under another object, so it first returns to the parent
    // noted in onStart.
    object().setParent(*OldParent);
    get<Collider>().setEnabled(false);
    tween(object()).rotateTo(rotate_back_value, linear(0.3f));
    showHeld(false);
    tween(object()).moveTo(retPos, linear(0.5f));
    sound().PlayDoneEffectSound();
    // The flight takes 0.5 seconds, so the tool is home before ToolExit pulls the tray away.
    replacementSequencer().callLater("ToolExit", 1);
}

void TeethReplacement_ToolDrag::showHeld(bool held) {
    ToolIcon->setEnabled(!held);
    MovingTool->setActive(held);
}

void TeethReplacement_ToolDrag::showHints(bool shown) {
    for (const Ref<Object>& hint : hints)
        hint->setActive(shown);
}

Routine TeethReplacement_ToolDrag::reset() {
    co_await seconds(0.7f);
    ToolIcon->takesHits = true;
}

} // namespace plombix
