/*
 * Starts the closing sequence when the count is exactly eight, so a further report would not start
 * it again; the puzzle's object is switched off as the last step.
 */
#include "treatment/puzzle/PuzzleManager.h"

#include "core/SoundController.h"
#include "treatment/GameplayMainManager.h"
#include "treatment/tools/ToolMotions.h"

namespace plombix {

void PuzzleManager::PuzzleComplete() {
    constexpr int Pieces = 8;
    if (++count == Pieces)
        start(PuzzleFinishedE());
}

Routine PuzzleManager::PuzzleFinishedE() {
    co_await seconds(1);
    co_await fillUp(imgOfFilled);
    co_await seconds(1.5f);
    tween(popUp).scaleTo(1.2f, linear(0.2f));
    co_await seconds(0.15f);
    // The shrinking starts 0.05 seconds before the swelling to 1.2 would end.
    tween(popUp).scaleTo(0, linear(0.4f));
    co_await seconds(0.5f);
    sound().PlayGoodJobSound();
    GameplayMainManager::Instance()->ActivateBar3();
    co_await seconds(0.2f);
    object().setActive(false);
}

} // namespace plombix
