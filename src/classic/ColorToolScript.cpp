/*
 * Paints a tooth by casting from the brush and moving that tooth's cursor in a separate paint
 * scene to the texture point that was hit. When GridMaskCounter reports a tooth complete,
 * FinalizeTeeth() gives its overlay the chosen design, starts fading it in and hides the painted
 * object.
 */
#include "classic/ColorToolScript.h"

#include "classic/AudioManager.h"
#include "classic/ClinicPrefs.h"
#include "classic/GameManager.h"
#include "classic/GridMaskCounter.h"
#include "classic/RenderTeethRef.h"
#include "classic/TeethIndicator.h"
#include "classic/TeethRef.h"
#include "classic/ToolWork.h"
#include "classic/ToothTasks.h"
#include "engine/space/MeshRenderer.h"

namespace plombix {

void ColorToolScript::onEnable() {
    GridMaskCounter::onTeethComplete.add(*this, &ColorToolScript::FinalizeTeeth);
}

void ColorToolScript::onDisable() {
    // The event's handler keeps a reference to this object, so it must be removed again.
    GridMaskCounter::onTeethComplete.remove(*this);
    PointingTool::onDisable();
}

void ColorToolScript::onFrame() {
    placeCursorRing(*circle, -0.87f, object(), Leftward, ColorLayer);
    // paint() runs only if fingerAtWork() is true, and particles play only while it hits a
    // paintable surface.
    playParticle = fingerAtWork() && paint();
}

bool ColorToolScript::paint() {
    const auto hit = aim(object(), Leftward, 5);
    if (!hit || hit->object().tag != "Color")
        return false;
    const TeethRef& tooth = toothAbove(hit->object());
    tooth.object().get<TeethIndicator>().enable = false;
    hit->object().get<MeshRenderer>().setEnabled(true);
    const int getTeeth = tooth.teethPos;
    // Shifts the hit point so the cursor's range is centred: with an orthographicSize of 0.5, uv 0
    // to 1 becomes -0.5 to 0.5.
    brushCursor.at(getTeeth)->setActive(true).localPosition = Vec3(hit->uv - RT_Cam->orthographicSize, 0);
    vibrate();
    return true;
}

void ColorToolScript::onWorkBegins() {
    AudioManager::instance->PlaySFX(AudioManager::Painting);
}

void ColorToolScript::onWorkEnds() {
    stopSounds({AudioManager::Painting});
}

void ColorToolScript::FinalizeTeeth(int referenceTeeth) {
    GameManager& game = *GameManager::instance;
    Object& overlay = overlayOf(*game.teethPositions.at(referenceTeeth), GPType::Color);
    const auto& designs = game.levelManager->_teethDesignsFaded.teethDesignsFaded;
    // A stored index outside the designs falls back to design 0. The material has to be set before
    // the fade, which starts from its alpha.
    overlay.get<MeshRenderer>().material = designs.at(storedIndex("TeethDesign", LevelManager::designCount));
    start(fadingTeeth(overlay));
    game.renderTeethRef->renderTeethObjects.at(referenceTeeth)->setActive(false);
}

Routine ColorToolScript::fadingTeeth(Ref<Object> overlay) {
    // Alpha rises by 2 per second and stops at the first value of 0.9 or more, so a fade from 0
    // takes about 0.45 s.
    for (float alpha = overlay->get<MeshRenderer>().material.color.a; alpha < 0.9f;) {
        co_await seconds(0.001f);
        alpha = moveToward(alpha, 1, 2 * clock().delta);
        overlay->get<MeshRenderer>().material.color.a = alpha;
    }
}

} // namespace plombix
