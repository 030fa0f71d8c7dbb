/*
 * Counts the burst germs and, at the fourth, shrinks the panel while the treatment is handed on.
 */
#include "treatment/tongue/TongueScreenManager.h"

#include "core/SoundController.h"
#include "core/Visit.h"
#include "treatment/GameplayMainManager.h"

namespace plombix {

void TongueScreenManager::onStart() {
    sound().PlayPopupWooshSound();
}

void TongueScreenManager::KilledBacteria() {
    constexpr int Germs = 4;
    sound().PlayGermsKillingPuchukSound();
    // Testing for equality after the increment starts the closing once; a fifth report would not
    // start it again.
    if (++count == Germs)
        start(TongueScreenEndE());
}

Routine TongueScreenManager::TongueScreenEndE() {
    tween(tongueScreenPanel).scaleTo(1.3f, linear(0.15f));
    co_await seconds(0.13f);
    tween(tongueScreenPanel).scaleTo(0, linear(0.7f));
    if (inCareer())
        GameplayMainManager::Instance()->callLater("GameFinished", 1.2f);
    else
        GameplayMainManager::Instance()->NextTool();
    // The shrinking takes 0.7 s, so the objects are switched off only after it has ended.
    co_await seconds(0.81f);
    tongueScreenPanel->setActive(false);
    bgTongue->setActive(false);
}

} // namespace plombix
