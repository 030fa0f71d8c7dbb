/*
 * Decides whether a requested advert may be shown and passes the request to the direct or the
 * mediating network, as the configuration says. The gates are the network, the start-up, the
 * consent and, for banners and rectangles, the placeholder's record. The requested placement is
 * kept in shared state, from which the "again" methods repeat a banner or rectangle. Full-screen
 * adverts report back through `noteFullScreenAd`, whose time stamp feeds the interval check for
 * interstitials.
 */
#include "monetisation/zarvento/InterestitialsManager.h"
#include "monetisation/zarvento/PlaceholderReader.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/AdmobBanners.h"
#include "monetisation/zarvento/modules/AdmobRVInter.h"
#include "monetisation/zarvento/modules/MaxBanners.h"
#include "monetisation/zarvento/modules/RVManager.h"
#include "services/Device.h"

namespace plombix {

namespace {

// The two differ only in their capitals.
constexpr const char* NoVideoCapitalised = "Rewarded Videos are Not Available. Check your Internet Connection.";
constexpr const char* NoVideoPlain = "Rewarded Videos are Not Available. Check your internet connection.";

} // namespace

bool Zarvento::advertsRefused() {
    // Only a settled refusal counts. While consent is still pending this returns false, so a
    // request made that early is not stopped here.
    if (consentState == Consent::Refused)
        log("No advert is requested, because consent was refused.");
    return consentState == Consent::Refused;
}

// The orderly stop makes a missing `initZarvento` impossible to overlook.
bool Zarvento::requireInitialised() {
    if (!AdsSDKInitialized) {
        log("!!!!SDK is not Initialized. Make sure you have called init funtion.!!!");
        app().quit();
    }
    // Callers must leave on false: asking the app to quit does not replace their own return.
    return AdsSDKInitialized;
}

// Gives the banner settings if a banner may be shown now, or null after logging why not. The
// pointer leads into the configuration's record, so callers use it at once and do not keep it.
const AdType* Zarvento::allowedBanner() {
    // The record is found by this fixed key, whatever placement the caller named.
    const Placeholder* record = configuration().getPlceHolderObj(PlaceholderReader::SimpleBannerPlaceHolder);
    if (!record) {
        log("Banners Json Object is Null. Check JSON");
    } else if (!record->SimpleBanner.Enabled) {
        log("Banners are Disabled from Json");
    } else if (SDKsessionNumber < record->SimpleBanner.StartFromSession) {
        log(toText("Banners Cannot be Shown Due to Session Number.", record->SimpleBanner.StartFromSession, "/",
                   SDKsessionNumber));
    } else if (!advertsRefused()) {
        return &record->SimpleBanner;
    }
    return nullptr;
}

// Applies the same gates as `allowedBanner`, in the same order, to the `MedRect` part of its own
// record. Consent comes last, so a refusal is logged only when the record would have allowed the
// advert.
const AdType* Zarvento::allowedRectangle() {
    const Placeholder* record = configuration().getPlceHolderObj(PlaceholderReader::MrectPlaceHolder);
    if (!record)
        log("MedRect Json Object is Null. Check JSON");
    else if (!record->MedRect.Enabled)
        log("MedRect are Disabled from Json");
    else if (SDKsessionNumber < record->MedRect.StartFromSession)
        log("MedRect Cannot be Shown Due to Session Number.");
    else if (!advertsRefused())
        return &record->MedRect;
    return nullptr;
}

void Zarvento::ShowBanner(Placeholders placement, BannerSize size, DirectPosition directPosition,
                          MediatedPosition mediatedPosition) {
    // There is no `requireInitialised` here, because an early banner request must not quit the
    // app.
    if (!isInternetAvailable()) {
        log("No Internet to Show Banner Ads");
        return;
    }
    // Stored only after the network check, so a request stopped by it leaves the earlier placement
    // for `showBannerAgain`.
    Placeholder_Banner = placement;
    const AdType* banner = allowedBanner();
    if (!banner)
        return;
    attempt("Exception While Showing Banner ", [&] {
        // Only the direct network takes a size and the expandable setting. The mediating one gets
        // just its own kind of position and the adaptive setting.
        if (banner->usesDirectNetwork())
            AdmobBanners::Instance()->ShowBanner(size, directPosition, banner->Expandable, banner->Adaptive);
        else
            MaxBanners::Instance()->ShowBanner(mediatedPosition, banner->Adaptive);
    });
}

void Zarvento::showBigBanner(Placeholders placement, DirectPosition directPosition, MediatedPosition mediatedPosition) {
    if (!isInternetAvailable()) {
        log("No Internet to Show MRect Banner Ads");
        return;
    }
    Placeholder_BigBanner = placement;
    // The initialisation test comes first, so the configuration is not consulted before the
    // start-up has finished.
    const AdType* rectangle = requireInitialised() ? allowedRectangle() : nullptr;
    if (!rectangle)
        return;
    attempt("Exception While Showing BigBanner ", [&] {
        if (rectangle->usesDirectNetwork())
            AdmobBanners::Instance()->showBigBanner(directPosition);
        else
            MaxBanners::Instance()->showBigBanner(mediatedPosition);
    });
}

void Zarvento::showBannerAgain() {
    // Position and size are read back from the managers, where `initZarvento` put the first
    // values, so this works even if no banner has been shown before. The size comes from the
    // direct network's manager alone.
    const AdmobBanners& direct = *AdmobBanners::Instance();
    ShowBanner(Placeholder_Banner, direct.CurrentSimpleBannerSize, direct.CurrentSimpleBannerPosition,
               MaxBanners::Instance()->CurrentSimpleBannerPosition);
}

void Zarvento::showBigBannerAgain() {
    showBigBanner(Placeholder_BigBanner, AdmobBanners::Instance()->CurrentBigBannerPosition,
                  MaxBanners::Instance()->CurrentBigBannerPosition);
}

void Zarvento::hideBanner() {
    // Both networks are told to hide, without asking which one showed the banner, since the
    // configuration may name another network by now. After a refusal neither manager is touched.
    if (!advertsRefused()) {
        AdmobBanners::Instance()->hideBanner();
        MaxBanners::Instance()->hideBanner();
    }
}

void Zarvento::hideBigBanner() {
    if (!advertsRefused()) {
        AdmobBanners::Instance()->hideBigBanner();
        MaxBanners::Instance()->hideBigBanner();
    }
}

// Returns true only if the manager reports an advert as shown. The early returns do not call
// `interAdClosed`, so on false the caller has to continue by itself.
bool Zarvento::ShowInterestitial(Placeholders placement, Callback interAdClosed) {
    if (!isInternetAvailable()) {
        log("No Internet to Show Inter Ads");
        return false;
    }
    Placeholder_Inter = placement;
    log("Trying to show ad for " + nameOf(placement));
    if (!requireInitialised() || advertsRefused())
        return false;
    // If the manager throws, the assignment never happens and the result stays false.
    bool shown = false;
    attempt("Exception While Showing Inter ",
            [&] { shown = InterestitialsManager::Instance()->ShowInterestitial(interAdClosed); });
    return shown;
}

void Zarvento::showRewardedVideoAds(Placeholders placement, Callback completed, Callback failed) {
    Placeholder_RV = placement;
    log("Trying to show ad for " + nameOf(placement));
    // This flag is raised and cleared together with `AdsSDKInitialized`, so `requireInitialised`
    // is called here for its log line and its quit, and its result is not needed.
    if (!SDKInitCallSent) {
        requireInitialised();
        return;
    }
    attempt("Exception While Showing RVs ", [&] {
        if (!isInternetAvailable()) {
            _ShowAndroidToastMessage(NoVideoCapitalised);
        } else if (advertsRefused()) {
            notify(failed);
            _ShowAndroidToastMessage(NoVideoPlain);
        } else if (!RVManager::Instance()) {
            // The manager is tested before use, so its absence ends in a log line and not in a
            // null access.
            log("RV MANAGER IS NULL.");
        } else if (!RVManager::Instance()->showRewardedVideoAds(completed, failed)) {
            _ShowAndroidToastMessage(NoVideoPlain);
        }
    });
}

void Zarvento::showRVInter(Placeholders placement, Callback completed, Callback failed) {
    Placeholder_RVInter = placement;
    if (!SDKInitCallSent) {
        requireInitialised();
        return;
    }
    attempt("Exception While Showing RV Inter ", [&] {
        const AdType settings = configuration().rewardedInterstitialSettings();
        const Ref<AdmobRVInter> manager = AdmobRVInter::Instance(); // absent until the direct network has started
        if (!isInternetAvailable()) {
            _ShowAndroidToastMessage(NoVideoPlain);
        } else if (!settings.Enabled) {
            log("Rewarded interstitials are not enabled.");
        } else if (!settings.usesDirectNetwork()) {
            // The mediating network has no rewarded interstitial here, so an ordinary rewarded
            // video stands in. That call runs its own checks again and also records the placement
            // as `Placeholder_RV`.
            showRewardedVideoAds(placement, completed, failed);
        } else if (!manager) {
            notify(failed);
            _ShowAndroidToastMessage(NoVideoCapitalised);
        } else if (!manager->showAdmobRVInter(placement, completed, failed)) {
            _ShowAndroidToastMessage(NoVideoCapitalised);
        }
    });
}

bool Zarvento::isInterestitialAvailable(Placeholders placement) {
    // The refusal is tested first, so the manager is not even asked once consent has been refused.
    return !advertsRefused() && InterestitialsManager::Instance()->isInterestitialReadyToShow(placement);
}

bool Zarvento::isRewardedVideoAvailable(Placeholders placement) {
    return !advertsRefused() && RVManager::Instance()->isRewardedVideoAdAvailable(placement);
}

bool Zarvento::isRewardedInterestitialAvailble() {
    const Ref<AdmobRVInter> manager = AdmobRVInter::Instance();
    return manager && manager->isRewardedIntertitialAvailable();
}

void Zarvento::enabelRVInterAds() {
    RVInterObj->setActive(true);
}

bool Zarvento::canShowInterBecauseOfTimeCheck() {
    const double elapsed = secondsSinceLastAd();
    // The comparison is strict: with a timer of 30, an elapsed 30 is refused and 30.5 passes.
    // Before the first advert the time runs from the component's start, where the stamp is first
    // set.
    const bool longEnough = elapsed > adTimerInter;
    log(toText(std::boolalpha, "LastAdShow Time: ", elapsed, "/", adTimerInter, " So Returning: ", longEnough));
    return longEnough;
}

double Zarvento::secondsSinceLastAd() const {
    return service<Device>().utcTime() - lastAdShownTime;
}

void Zarvento::noteFullScreenAd(bool showing) {
    // Stamped on opening and again on closing, so the advert's own length does not count towards
    // the wait. An advert open from second 100 to 130 with a timer of 30 holds the next one back
    // until after 160.
    lastAdShownTime = service<Device>().utcTime();
    AdShowingAtTheMoment = showing;
}

} // namespace plombix
