/*
 * Fills cavities while the finger works and weighs that against pain. Each frame aims at a filling
 * and makes it more opaque, which raises pain, while idle or missed frames let it fall. A full
 * filling is reported to GameManager as a finished tooth, and full pain as a lost level.
 */
#include "classic/HoleFillScript.h"

#include "classic/AudioManager.h"
#include "classic/ExpressionsScript.h"
#include "classic/GameManager.h"
#include "classic/TeethIndicator.h"
#include "classic/TeethRef.h"
#include "classic/ToolWork.h"
#include "classic/ToothTasks.h"
#include "engine/space/MeshRenderer.h"

namespace plombix {

void HoleFillScript::onStart() {
    showPainBar();
}

void HoleFillScript::onFrame() {
    placeCursorRing(*circle, 0.33f, object(), Backward, FillLayer);
    // fill() runs only when the finger is at work, and its result decides between pain and relief
    // below.
    playParticle = fingerAtWork() && fill();
    if (playParticle) {
        // The first level passes 0 and so adds no pain; level index 25 passes 0.5.
        raisePain(2 * static_cast<float>(GameManager::instance->currentLevel) / 100);
        vibrate();
        AudioManager::instance->SoundLerpOn(AudioManager::Filling);
    } else {
        letPainFall();
        AudioManager::instance->SoundLerpOff(AudioManager::Filling);
    }

    if (pain() > 0.8f)
        ExpressionsScript::instance->SadFace();
    if (pain() == 1 && !std::exchange(failedCalledOnce, true)) {
        setEnabled(false);
        GameManager::instance->LevelFailed();
    }
}

bool HoleFillScript::fill() {
    const auto hit = aim(object(), Backward, 1.5f);
    logDebug(hit ? "Did Hit" : "Did Not Hit");
    if (!hit || hit->object().tag != "Fill")
        return false;
    Object& filling = hit->object();
    const TeethRef& tooth = toothAbove(filling);
    tooth.hole->get<TeethIndicator>().enable = false;
    float& alpha = filling.get<MeshRenderer>().material.color.a;
    // Half a unit of opacity per second: a filling that starts at 0.2 needs 1.6 seconds more.
    alpha = moveToward(alpha, 1, 0.5f * clock().delta);
    if (alpha == 1) {
        tooth.hole->setActive(false);
        // Without the tag, the check above turns this filling away, so its tooth is not reported a
        // second time.
        filling.tag = Untagged;
        GameManager::instance->ToothCompletion(tooth.teethPos);
        ExpressionsScript::instance->HappyFace();
    }
    return true;
}

void HoleFillScript::onWorkBegins() {
    AudioManager::instance->PlaySFX(AudioManager::Filling);
}

void HoleFillScript::onDisable() {
    PointingTool::onDisable();
    // onFrame does the fading while the tool works; a tool switched off in the middle of filling
    // needs its sound stopped here.
    stopSounds({AudioManager::Filling});
}

} // namespace plombix
