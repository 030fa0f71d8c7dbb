/*
 * Steps through the tools by counter: ToolEnter shows the current one, SetTray slides the tray in
 * and tags the tool as movable, and ToolExit removes the tray, closes the tool and enters the
 * next. The steps are chained by delayed calls, and their delays keep them in order.
 */
#include "procedures/replacement/TeethReplacement_Tools_Manager_Script.h"

#include "core/Visit.h"
#include "procedures/WorkshopAway.h"
#include "procedures/replacement/TeethReplacement_ToolDrag.h"

namespace plombix {

using Sequencer = TeethReplacement_Tools_Manager_Script;

Sequencer::TeethReplacement_Tools_Manager_Script() {
    answers("ToolEnter", &Sequencer::ToolEnter);
    answers("ToolExit", &Sequencer::ToolExit);
    answers("ToolClose", &Sequencer::ToolClose);
    answers("SetTray", &Sequencer::SetTray);
}

void Sequencer::onStart() {
    germs = 0;
    if (!Scenes.empty())
        Scenes.front()->setActive(true);
    // Set before the first tool enters, because replacementSequencer() dereferences it.
    mg = this;
    ToolEnter();
}

void Sequencer::ToolEnter() {
    tools.at(counter)->setActive(true);
    callLater("SetTray", 0.2f);
}

void Sequencer::SetTray() {
    tween(tray).moveToX(tray_in_pos, local(0.5f, Ease::InOutBounce));
    tools.at(counter)->tag = TeethReplacement_ToolDrag::MoveTag;
}

void Sequencer::TrayBack() {
    tween(tray).moveToX(tray_back_pos, linear(0.2f));
}

void Sequencer::ToolExit() {
    TrayBack();
    callLater("ToolClose", 0.2f);
    // The counter has not moved yet: with five tools, 3 gives 4 < 5 and another tool enters, while
    // 4 gives 5 < 5 and none does. ToolClose advances it after 0.2 seconds, so ToolEnter at 0.5
    // finds the new value.
    if (counter + 1 < std::ssize(tools))
        callLater("ToolEnter", 0.5f);
}

void Sequencer::ToolClose() {
    tools.at(counter++)->setActive(false);
}

Routine Sequencer::GameplayEnd_E() {
    co_await seconds(0.7f);
    _dentistManager->ChangeToothSprite();
    tween(popup).moveToY(WorkshopAway, local(WorkshopLeaving, Ease::OutBack));
    co_await seconds(0.6f);
    if (inCareer())
        _dentistManager->callLater("GameFinished", 1);
    else
        _dentistManager->NextTool();
    co_await seconds(0.1f);
    _dentistManager->EnableGreenOxygen();
    // The parent goes off last, 0.7 seconds after the popup began to leave.
    popup->parent()->setActive(false);
}

} // namespace plombix
