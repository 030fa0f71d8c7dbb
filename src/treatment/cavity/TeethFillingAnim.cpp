/*
 * Plays the end of one tooth's treatment as a single routine: the image fills, the tray slides
 * off, the popup shrinks and the hole is destroyed. The drill is then offered its next turn, and
 * the inner view goes last.
 */
#include "treatment/cavity/TeethFillingAnim.h"

#include "core/SoundController.h"

namespace plombix {

void TeethFillingAnim::onStart() {
    _gameplayMainManager = GameplayMainManager::Instance();
    imgOfFillingTeeth = get<Image>();
    _teethHoleRemoveTool = teethHoleRemoveToolGO->get<TeethHoleRemoveTool>();
    start(TeethFillingE());
}

Routine TeethFillingAnim::TeethFillingE() {
    co_await seconds(1);
    sound().PlayCreamSound();
    co_await fillUp(imgOfFillingTeeth);
    co_await seconds(1);
    co_await clearTray();
    _gameplayMainManager->EnableGreenOxygen();
    co_await closePopup();

    teethHole->destroy();
    // The drill takes a turn only while its count is at most 1, so this has no effect after the
    // second tooth.
    _teethHoleRemoveTool->EnableTween();
    _gameplayMainManager->TeethFilligComplete();
    co_await seconds(0.2f);
    parentInnveViewTeeth->destroy();
}

Routine TeethFillingAnim::clearTray() {
    tween(trayParent).moveToX(trayParent->localPosition.x + 70, local(0.3f));
    co_await seconds(0.3f);
    // The position is read afresh after the first move: +70, then -540, ends about 470 left of the
    // start.
    tween(trayParent).moveToX(trayParent->localPosition.x - 540, local(1.2f));
    co_await seconds(1.4f);
    trayParent->destroy();
}

Routine TeethFillingAnim::closePopup() {
    sound().PlayPopupWooshSound();
    tween(popupParent).scaleTo(1.3f, linear(0.3f));
    co_await seconds(0.25f);
    tween(popupParent).scaleTo(0, linear(0.4f));
    co_await seconds(1);
    transparent->setActive(false);
}

} // namespace plombix
