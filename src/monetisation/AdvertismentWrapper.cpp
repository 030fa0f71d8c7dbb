/*
 * Passes the game's advert calls on to Zarvento, adding the placements and the positions for the
 * mediated network. The first instance to start becomes the shared one and outlives scene changes.
 * Callers reach it through Instance(), which is empty until then.
 */
#include "monetisation/AdvertismentWrapper.h"

#include "monetisation/zarvento/Zarvento.h"

namespace plombix {

void AdvertismentWrapper::onStart() {
    // A later copy, such as one from a scene that is loaded again, destroys itself. The return
    // keeps it from replacing the first.
    if (instance) {
        object().destroy();
        return;
    }
    instance = *this;
    object().keepAcrossScenes();
}

void AdvertismentWrapper::initAds() {
    zarvento().initZarvento(DirectPosition::Top, MediatedPosition::TopCenter, false);
}

void AdvertismentWrapper::ShowBanner(BannerSize size, DirectPosition position) {
    HideBigBanner();
    zarvento().ShowBanner(Placeholders::Default, size, position, MediatedPosition::TopCenter);
}

void AdvertismentWrapper::ShowBigBanner(std::optional<BannerSize> /*size*/, DirectPosition position) {
    // Only an earlier big banner is taken down here; a standard banner is left as it is. The size
    // that the caller gives has no effect.
    HideBigBanner();
    zarvento().showBigBanner(Placeholders::Default, position, MediatedPosition::BottomCenter);
}

void AdvertismentWrapper::HideBanner() {
    zarvento().hideBanner();
}

void AdvertismentWrapper::HideBigBanner() {
    zarvento().hideBigBanner();
}

void AdvertismentWrapper::HideAllBanner() {
    HideBigBanner();
}

void AdvertismentWrapper::ShowInterstitial() {
    zarvento().ShowInterestitial(Placeholders::Default, {});
}

void AdvertismentWrapper::ShowRewardedAd(Action onSuccess, Action onFail) {
    zarvento().showRewardedVideoAds(Placeholders::Reward, std::move(onSuccess), std::move(onFail));
}

Routine AdvertismentWrapper::WaitForSecondsAndExecuteRealTime(float delay, Action callback) {
    // Real seconds pass even while the time scale is 0, so the callback is not held up by a
    // stopped game.
    co_await realSeconds(delay);
    notify(callback);
}

} // namespace plombix
