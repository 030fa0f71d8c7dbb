/*
 * Starts the adverts, the music and the entrance of the title, then leads into one of two modes.
 * SelectAdvancedMode() stores the career as off and leaves for ModeSelection behind a loading
 * panel. SelectCareerMode() enters the career and shows a popup without leaving the scene. The
 * advert wrapper's instance has to be set by the time onStart() runs.
 */
#include "menus/title/MainMenu.h"

#include "core/AspectRatio.h"
#include "core/MyConstants.h"
#include "core/MyUtils.h"
#include "core/SoundController.h"
#include "menus/Transitions.h"
#include "menus/career/CareerModeSelection.h"
#include "monetisation/AdvertismentWrapper.h"

namespace plombix {

void MainMenu::FixForTablet() {
    constexpr float TabletInches = 6.5f;
    const Vec2 pixels = screen().pixels;
    // Holds when the long side is less than twice the short one: 1024 by 768 passes, as 1024 is
    // below 1536, but 2400 by 1080 does not, as 2400 is above 2160.
    const bool stubby = glm::max(pixels.x, pixels.y) < 2 * glm::min(pixels.x, pixels.y);
    if (AspectRatio::DeviceDiagonalSizeInInches() < TabletInches && stubby)
        scaler->setReferenceResolution({1000, 1024});
}

void MainMenu::onStart() {
    AdvertismentWrapper::Instance()->initAds();
    sound().PlayBgMusic();
    start(MainMenUAnimation());
    logDebug("MainMenuSmartBanner");
}

Routine MainMenu::MainMenUAnimation() {
    co_await seconds(1.7f);
    sound().PlayPopupWooshSound();
    co_await seconds(0.15f);
    // The mascot starts 1.85 s after the entrance began, just behind its sound.
    chumta->setEnabled(true);
}

void MainMenu::SelectAdvancedMode(Ref<Animator> animation) {
    sound().PlayButtonTap_1();
    PlayButtonAnimation(animation);
    MyUtils::SetBool(MyConstants::CAREER_MODE, false);
    ChangeScene();
}

void MainMenu::SelectCareerMode(Ref<Animator> animation) {
    sound().PlayButtonTap_1();
    PlayButtonAnimation(animation);
    CareerModeSelection::enterCareer();
    careerModePopup->setActive(true);
}

void MainMenu::PlayButtonAnimation(Ref<Animator> animation) {
    animation->queue(ButtonTap);
}

void MainMenu::ChangeScene() {
    // The first call sets the flag and starts the change; further taps during the loading wait
    // would otherwise start it again.
    if (!std::exchange(playPressed, true))
        start(ChangeScene_E());
}

Routine MainMenu::ChangeScene_E() {
    co_await showLoadingPanel(loadingGO);
    co_await seconds(3);
    leaveFor("ModeSelection");
}

void MainMenu::MoreGames() {
    tapLink(MyConstants::MORE_GAMES_URL());
}

void MainMenu::RateUs() {
    tapLink(MyConstants::RATE_URL());
}

void MainMenu::PrivacyPolicy() {
    tapLink(MyConstants::PRIVACY_URL());
}

} // namespace plombix
