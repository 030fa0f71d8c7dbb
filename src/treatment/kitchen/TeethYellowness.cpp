/*
 * Thins the stain a little each time the brush enters it and clears it at the 21st entry. The foam
 * stays until two seconds after the brush has left, and a return within that time cancels the
 * wait. A cleared stain reports to the brush before it destroys itself.
 */
#include "treatment/kitchen/TeethYellowness.h"

namespace plombix {

namespace {

constexpr int StrokesToClear = 21;
constexpr float FadePerStroke = 0.007f;

} // namespace

void TeethYellowness::onStart() {
    imgOfGO = get<Image>();
    _teethBrushTool = teethBrushToolGO->get<TeethBrushTool>();
}

void TeethYellowness::onContactEnter(Collider& other) {
    if (other.tag() != "TeethBrush")
        return;
    stop("foam");
    bubbleParticle->setActive(true);
    if (isFinished)
        return;
    imgAlpha -= FadePerStroke;
    imgOfGO->color.a = imgAlpha;
    isFinished = ++collisionCount >= StrokesToClear;
    if (isFinished)
        start(TeethCleanE());
}

void TeethYellowness::onContactExit(Collider& other) {
    if (other.tag() == "TeethBrush")
        start(letFoamSettle(), "foam");
}

Routine TeethYellowness::letFoamSettle() {
    co_await seconds(2);
    bubbleParticle->setActive(false);
}

Routine TeethYellowness::TeethCleanE() {
    // 21 strokes of 0.007 take off only about 0.15, so the stain is still at 0.85 here and the
    // rest goes at once.
    imgOfGO->color.a = 0;
    co_await seconds(0.5f);
    _teethBrushTool->OneTeethProcess();
    finishParticle->setActive(true);
    co_await seconds(2);
    finishParticle->setActive(false);
    object().destroy();
}

} // namespace plombix
