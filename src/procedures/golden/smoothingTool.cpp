/*
 * Rubs the zones away by repeated crossings, each of which fades the rough shape and brings up the
 * next. When the rough one has gone, the file returns home and rests for a second, while toolCount
 * and the object's tag move on together. After the last zone the file stays still and the polisher
 * is armed.
 */
#include "procedures/golden/smoothingTool.h"

#include "core/MyConstants.h"
#include "core/SoundController.h"
#include "procedures/golden/hintItem.h"

namespace plombix {

void smoothingTool::onStart() {
    toolCount = 0;
    arm();
}

void smoothingTool::onTakenUp() {
    _hintController->EnableHint(hints, false);
    anim->setEnabled(true);
}

void smoothingTool::onPutDown() {
    _hintController->DisableHint(hints, false);
    anim->setEnabled(false);
}

// Only crossing into the zone counts, so the file must be kept moving.
void smoothingTool::onTouch(Collider& other) {
    // Tag "2" gives index 1, which pairs the second zone tag with shapes 1 and 2. The tag must
    // stay a number, or stoi throws.
    const int zone = std::stoi(object().tag) - 1;
    if (other.tag() != ZoneTags.at(zone))
        return;
    hints.at(zone)->get<hintItem>().isDone = true;
    Image& rough = *goldToothBlockImg[zone];
    Image& smoother = *goldToothBlockImg[zone + 1];
    smoother.object().setActive(true);
    rub(rough, smoother);
    if (alphaFadeOut <= MyConstants::faintestSeen)
        finishZone(rough);
}

void smoothingTool::rub(Image& rough, Image& smoother) {
    // Twelve crossings leave 0.04 and a thirteenth goes below zero, hence the clamp.
    alphaFadeOut -= 0.08f;
    alphaFadeIn += 0.15f;
    rough.color.a = std::max(alphaFadeOut, 0.f);
    smoother.color.a = std::min(alphaFadeIn, 1.f);
    sound().PlayScratchSound();
    filings->play();
}

void smoothingTool::finishZone(Image& rough) {
    rough.object().setActive(false);
    alphaFadeOut = 1;
    // onTouch has marked this hint done, so DisableHint would pass over it.
    hints.at(toolCount)->get<Image>().setEnabled(false);
    sound().PlayDoneEffectSound();
    const bool hasWorkLeft = toolCount + 1 < static_cast<int>(ZoneTags.size());
    toolScale->setEnabled(hasWorkLeft);
    start(IE_SmoothingToolReturn(hasWorkLeft));
    if (hasWorkLeft) {
        ++*toolCount;
        object().tag = toText(toolCount + 1);
    } else {
        goldShade1->setActive(true);
        _polishTool->arm();
        _polishTool->toolCollid->setEnabled(true);
    }
}

Routine smoothingTool::IE_SmoothingToolReturn(bool hasWorkLeft) {
    canMove = false;
    anim->setEnabled(false);
    goHome();
    co_await seconds(1);
    canMove = hasWorkLeft;
}

} // namespace plombix
