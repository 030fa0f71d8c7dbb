/*
 * Seats the hammer, strikes three blows, reveals the dent and sends both tools back to the tray.
 * Each stage awaits the next, and the count of finished spots decides how the chain ends: the die
 * is armed again, or both tools leave and the file and polisher come on.
 */
#include "procedures/golden/hammerTool.h"

#include "core/SoundController.h"

namespace plombix {

void hammerTool::onTouch(Collider& other) {
    if (other.tag() != "hammerToolCollider")
        return;
    other.setEnabled(false);
    lock();
    object().setParent(other.object());
    object().setLocalPosition(StrikePosition).setAngle(StrikeAngle);
    start(IE_HammerToolFunc());
}

Routine hammerTool::IE_HammerToolFunc() {
    for (int blow = 0; blow < 3; ++blow) {
        co_await seconds(0.5f);
        co_await swing();
    }
    // The die has set this dent on seating. It is made clear before it is switched on, so that it
    // does not flash up whole.
    toothAfterHammer->setFade(0);
    toothAfterHammer->object().setActive(true);
    toothAfterHammer->fadeTo(1, 1);
    co_await seconds(0.5f);
    co_await IE_ToolsMoveBack();
}

Routine hammerTool::swing() {
    // The two tweens run in turn, 91 to 119 and back, so the 0.3 second wait ends as the blow
    // lands.
    tween(object()).rotateTo(119, linear(0.15f));
    tween(object()).rotateTo(StrikeAngle, linear(0.15f).after(0.15f));
    co_await seconds(0.3f);
    sound().PlayPuttingSkullBackSound();
    sparks->play();
    tween(shapeTool).moveTo({-55, 28}, linear(0.05f));
    co_await seconds(0.05f);
    tween(shapeTool).moveTo(hammerAndShapeTool::PictureAtRest, linear(0.05f));
}

Routine hammerTool::IE_ToolsMoveBack() {
    const auto putBack = [this](Object& tool, Vec2 at) {
        // The targets are places on the tray, so the tool is moved under it first.
        tool.setParent(*tray);
        tween(tool).moveTo(at, local(0.3f, Ease::OutBack));
        tween(tool).rotateTo(0, linear(0.05f));
    };
    putBack(object(), Home);
    putBack(_hammerAndShapeTool->object(), hammerAndShapeTool::Home);
    _hammerAndShapeTool->toolCollid->setEnabled(false);
    co_await seconds(0.5f);
    hammerToolCollider->setEnabled(true);
    // Counts 1 and 2 arm the die again; count 3 equals the number of spots and goes on to the
    // file.
    if (++toolCount < static_cast<int>(hammerAndShapeTool::SpotTags.size()))
        _hammerAndShapeTool->arm();
    else
        co_await makeWayForTheFile();
}

Routine hammerTool::makeWayForTheFile() {
    tween(_hammerAndShapeTool->object()).moveTo({-79, -400}, linear(0.5f).after(0.5f));
    tween(object()).moveTo({199, -400}, linear(0.5f).after(0.5f));
    smoothingTool->setActive(true);
    polishTool->setActive(true);
    _changeToothImage->ChangeImage(*currentTooth, *nextTooth);
    sound().PlayDoneEffectSound();
    co_await seconds(2);
    object().setActive(false);
}

} // namespace plombix
