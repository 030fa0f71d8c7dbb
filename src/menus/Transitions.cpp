/*
 * Carries out the fades, tweens and taps that menu scripts share. The two Routines hold an
 * awaiting caller until their last step, while the plain functions only set things going.
 */
#include "menus/Transitions.h"

#include "core/Fade.h"
#include "core/SoundController.h"
#include "services/Device.h"

namespace plombix {

Routine showLoadingPanel(Ref<Object> loadingPanel) {
    Fade::_instance->FadeInFadeOut();
    co_await seconds(1);
    loadingPanel->setActive(true);
}

void leaveFor(const std::string& scene) {
    Fade::_instance->FadeIn();
    scenes().load(scene);
}

void dimIn(Image& background, float duration) {
    background.object().setActive(true);
    background.fadeTo(1, duration);
}

Routine dimOut(Ref<Image> background, float duration) {
    background->fadeTo(0, duration);
    // This wait is fixed, so a duration above 0.3 would be cut short.
    co_await seconds(0.3f);
    background->object().setActive(false);
}

void beatTwice(Object& object, float rest, float swollen, TweenOptions step) {
    for (const float scale : {swollen, rest, swollen, rest}) {
        tween(object).scaleTo(scale, step);
        // All four tweens are issued at once, so each is put off by those before it: with a time
        // of 0.2 they start 0, 0.2, 0.4 and 0.6 later.
        step.delay += step.time;
    }
}

void tapLink(const std::string& url) {
    sound().PlayButtonTap_1();
    service<Device>().openLink(url);
}

} // namespace plombix
