/*
 * Casts a ray from the tool in each frame of work, and wipes and deletes dirt where it hits. The
 * result goes into playParticle, from which the base class starts and stops the effects. The motor
 * and water sounds are started at the first touch and from then on only faded, until disabling
 * stops them. Pain falls whenever nothing is scraped.
 */
#include "classic/RayCastingTool.h"

#include "classic/AudioManager.h"
#include "classic/GameManager.h"
#include "classic/TeethRef.h"
#include "classic/ToolWork.h"
#include "classic/ToothTasks.h"

namespace plombix {

using enum AudioManager::Effect;

void RayCastingTool::onStart() {
    showPainBar();
}

void RayCastingTool::onFrame() {
    placeCursorRing(*circle, 0.35f, object(), Backward, DirtLayer);
    AudioManager& audio = *AudioManager::instance;
    if (!fingerAtWork()) {
        audio.SoundLerpOff(ScraperMotor);
        audio.SoundLerpOff(ScraperWater);
    } else if (!std::exchange(mainSoundPlayedOnce, true)) {
        audio.PlaySFX(ScraperMotor);
        audio.PlaySFX(ScraperWater);
    }
    playParticle = fingerAtWork() && scrape();
    if (playParticle) {
        audio.SoundLerpOn(ScraperMotor);
        audio.SoundLerpOn(ScraperWater);
    } else {
        letPainFall();
    }
}

bool RayCastingTool::scrape() {
    const auto hit = aim(object(), Backward, 1000);
    if (!hit || hit->object().tag != "Dirt") {
        logDebug(hit ? "part off" : "particle setactive");
        return false;
    }
    logDebug("in the dirtt");
    wipeAround(*hit, object(), Backward);
    // A true result counts the whole tooth as finished.
    if (deleteTri(*hit, 0.8f)) {
        onHappy.raise();
        GameManager::instance->ToothCompletion(toothAbove(hit->object()).teethPos);
    }
    vibrate();
    return true;
}

void RayCastingTool::onWorkBegins() {
    dirtparticle->play();
    // Scraping hits and misses many times a second; the sounds must not pile up.
    if (AudioManager& audio = *AudioManager::instance; !audio.sounds.at(ScrapeHit)->isPlaying())
        audio.PlaySFXOneShot(ScrapeHit);
}

void RayCastingTool::onWorkEnds() {
    dirtparticle->stop();
}

void RayCastingTool::onDisable() {
    // The base call ends running effects through onWorkEnds(); without it this override would
    // leave the particles on.
    PointingTool::onDisable();
    stopSounds({ScraperMotor, ScraperWater, ScrapeHit});
}

} // namespace plombix
