/*
 * Wears down the lump that the tool's ray hits, and sets playParticle, from which the base class
 * runs the effects. Pain rises while it grinds and falls otherwise. It does not report the tooth
 * itself: that is left to the ShapeProgress on the lump's parent.
 */
#include "classic/ShapeToolScript.h"

#include "classic/AudioManager.h"
#include "classic/ShapeProgress.h"
#include "classic/ToolWork.h"
#include "classic/ToothTasks.h"

namespace plombix {

using enum AudioManager::Effect;

void ShapeToolScript::onFrame() {
    placeCursorRing(*circle, 0.3f, object(), Backward, ShapeLayer);
    if (!fingerAtWork()) {
        logDebug("dont unkoenow about ");
        stopSounds({ScrapeHit, Shaping});
        // Release stops the sound outright, so the next press has to start it again.
        mainSoundPlayedOnce = false;
    } else if (!std::exchange(mainSoundPlayedOnce, true)) {
        AudioManager::instance->PlaySFX(Shaping);
    }
    playParticle = fingerAtWork() && grind();
    if (playParticle)
        raisePain(3);
    else
        letPainFall();
}

bool ShapeToolScript::grind() {
    const auto hit = aim(object(), Backward, 1000);
    logDebug(hit ? "Did Hit" : "known about ");
    if (!hit)
        return false;
    if (hit->object().tag != "Shape") {
        logDebug("yh yahn agya hai");
        return false;
    }
    wipeAround(*hit, object(), Backward); // the lump wears down where the grinder works
    // The lump's parent must carry a ShapeProgress, which holds the limit.
    deleteTri(*hit, hit->object().parent()->get<ShapeProgress>().completionThreshold);
    vibrate();
    return true;
}

void ShapeToolScript::onWorkBegins() {
    AudioManager::instance->PlaySFX(ScrapeHit);
}

void ShapeToolScript::onDisable() {
    PointingTool::onDisable();
    stopSounds({ScrapeHit, Shaping});
}

} // namespace plombix
