/*
 * Keeps the shared flags that settle a race between hiding a banner and its load. A hide sets the
 * "hide call sent" flag; a load that finds it set hides the banner again, and otherwise marks it
 * as being shown.
 */
#include "monetisation/zarvento/modules/BannerManager.h"

#include "monetisation/zarvento/Zarvento.h"

namespace plombix {

void BannerManager::noteBannerHidden() {
    zarvento().bannerHideCallSent = true;
    zarvento().bannerBeingShown = false;
    log("Hiding BannerAds");
}

void BannerManager::noteBigBannerHidden() {
    zarvento().bigBannerHideCallSent = true;
    zarvento().BigbannerBeingShown = false;
    log("Hiding BigBannerAds: ");
}

void BannerManager::noteBannerLoaded() {
    log("BannerHandleAdLoaded event received");
    if (zarvento().bannerHideCallSent) {
        hideBanner();
        // Cleared after hideBanner, because an override that calls noteBannerHidden sets the flag
        // again. Cleared earlier, it would make the next load hide itself too.
        zarvento().bannerHideCallSent = false;
    } else {
        zarvento().bannerBeingShown = true;
    }
}

void BannerManager::noteBigBannerLoaded() {
    log("BigBannerHandleAdLoaded event received");
    if (zarvento().bigBannerHideCallSent) {
        hideBigBanner();
        zarvento().bigBannerHideCallSent = false;
    } else {
        zarvento().BigbannerBeingShown = true;
    }
}

void BannerManager::noteClick() {
    log("BannerAd Clicked");
    zarvento().pauseOpenAdsTemporarily();
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
    zarvento().isBannerClicked = true;
}

} // namespace plombix
