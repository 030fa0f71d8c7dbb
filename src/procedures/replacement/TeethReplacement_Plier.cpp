/*
 * Docks the tool on its target, swings the tooth five times for 0.3 seconds each, moves it by 30
 * and then by 800 out of the way, and ends by calling the insect's Movement. The tray already
 * leaves while the plier works.
 */
#include "procedures/replacement/TeethReplacement_Plier.h"

#include "core/SoundController.h"
#include "procedures/replacement/TeethReplacement_Tools_Manager_Script.h"

namespace plombix {

void TeethReplacement_Plier::workOn(Collider& target) {
    sitOn(target, SetPos);
    get<Collider>().setEnabled(false);
    heldPicture().setSprite(Img_to_open);
    start(teeth_remove());
    // Only the tray leaves here; without ToolExit the sequencer's counter stays on this tool.
    replacementSequencer().TrayBack();
}

Routine TeethReplacement_Plier::teeth_remove() {
    // The closing 0 sets the tooth upright again before it is pulled.
    static constexpr std::array Swings{5.f, -5.f, 5.f, -5.f, 0.f};
    co_await seconds(0.5f);
    // From here on the plier hangs under the tooth, so tweening the tooth moves both.
    object().setParent(*DirtyTeeth);
    for (const float angle : Swings) {
        sound().PlayScratchSound();
        tween(DirtyTeeth).rotateTo(angle, linear(0.3f));
        co_await seconds(0.3f);
    }
    sound().PlayToolBreakSound();
    tween(DirtyTeeth).moveToY(SetPos.y + 30, linear(0.2f));
    innerView->setActive(true);
    co_await seconds(0.3f);
    sound().PlayPopupWooshSound();
    tween(DirtyTeeth).moveToX(SetPos.x - 800, linear(0.2f));
    keerha->Movement();
}

} // namespace plombix
