/*
 * Slides the buttons with tween components that live for one movement only, and shows the stored
 * music setting as a sprite. toggleFan() flips settingClick as soon as the slides are set up, so
 * isOpen() changes before they end.
 */
#include "menus/settings/SettingsFan.h"

#include "core/MyConstants.h"
#include "core/MyUtils.h"

namespace plombix {

bool SettingsFan::musicIsOn() {
    return MyUtils::GetBool(MyConstants::KEY_SOUND);
}

void SettingsFan::showMusicFace() {
    imgMusicBtn->setSprite(musicIsOn() ? musicOnSprite : musicOffSprite);
}

void SettingsFan::toggleFan(const std::vector<Slide>& opening, const std::vector<Slide>& closing) {
    settingBtn->get<Button>().interactable = false;
    for (const auto& [button, to, delay] : settingClick ? opening : closing) {
        auto& slide = button->attach<PositionTween>(placeOf(button), to, 0.2f);
        slide.delay = delay;
        slides.push_back(slide);
    }
    // Only the last slide reports its end, and that removes the others too. Both lists must
    // therefore hold at least one slide and finish with the one that ends last: delays of 0.2 and
    // 0.4 s end at 0.4 and 0.6 s.
    slides.back()->onFinished = action(*this, &SettingsFan::finishSlides);
    settingClick = !settingClick;
}

void SettingsFan::finishSlides() {
    settingBtn->get<Button>().interactable = true;
    // The exchange empties the member, so the next toggle does not remove these tweens a second
    // time.
    for (const Ref<PositionTween>& slide : std::exchange(slides, {}))
        slide->remove();
}

} // namespace plombix
