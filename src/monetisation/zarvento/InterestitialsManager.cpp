/*
 * Shows interstitials of a direct and a mediating network and loads their successors. A show
 * copies the placement's settings into interTemp, from which isReady and the show methods choose
 * the network. The availability flags hold back loadInterestitials, and the networks' events set
 * and clear them. Closing an advert leads back to loading, at once or after a double advert. Open
 * adverts are paused before a show and resumed by the events for closing or failing to show.
 */
#include "monetisation/zarvento/InterestitialsManager.h"

#include "monetisation/zarvento/PlaceholderReader.h"
#include "monetisation/zarvento/Zarvento.h"
#include "monetisation/zarvento/modules/FirebaseManager.h"
#include "monetisation/zarvento/modules/Zarvento_AppsFlyer.h"

namespace plombix {

namespace {

using enum AdStatus;
using Self = InterestitialsManager;

constexpr AdvertKind Kind = AdvertKind::Interstitial;
constexpr AdFormats Format = AdFormats::Interestitial;

// Both units are looked up by reference at each use, so a changed unit ID takes effect at the next
// call.
const std::string& firstUnit() {
    return zarvento().ApplovoinInterestitialUnitID;
}

const std::string& secondUnit() {
    return zarvento().ApplovoinInterestitialUnitIDWithoutAdmob;
}

// Read anew at each call, so an event is logged under the placement set at that moment, which may
// differ from the one set when the advert was requested.
Placeholders currentPlacement() {
    return zarvento().Placeholder_Inter;
}

} // namespace

InterestitialsManager::InterestitialsManager() {
    // The name must match the one retryLater passes to isCalling and callLater.
    answers("loadInterestitials", &Self::loadInterestitials);
}

void InterestitialsManager::onStart() {
    // Listens for the mediating network only. The direct network's handlers are attached to each
    // advert as it arrives, in onDirectLoaded.
    mediatingNetwork().listen(Kind, {.loaded = handler(&Self::MaxOnInterstitialLoadedEvent),
                                     .failedToLoad = handler(&Self::MaxOnInterstitialLoadFailedEvent),
                                     .displayed = handler(&Self::MaxOnInterstitialDisplayedEvent),
                                     .failedToDisplay = handler(&Self::MaxOnInterstitialAdFailedToDisplayEvent),
                                     .clicked = handler(&Self::MaxOnInterstitialClickedEvent),
                                     .paid = handler(&Self::MaxOnAdRevenuePaidEvent),
                                     .hidden = handler(&Self::MaxOnInterstitialHiddenEvent)});
    log("Max Callbacks Added.");
}

void InterestitialsManager::onFrame() {
    // The flag is cleared before the callback runs, so one close gives one run. Clearing it
    // afterwards would wipe a close that is reported during the callback.
    if (std::exchange(interAdClosed, false))
        runClosedCallback();
}

// Takes the placement from the component, not from the caller, and overwrites whatever
// isInterestitialReadyToShow left in interTemp. The checks run from the placement's own settings
// to the time limit, and the callback is stored once the placement allows a show.
bool InterestitialsManager::ShowInterestitial(Callback closed) {
    if (!rememberPlacement(currentPlacement()) || !placementAllowsShow())
        return false;
    // An empty callback leaves a waiting one in place, which is how the double advert can pass {}.
    if (closed)
        InterAdClosedCallBack = std::move(closed);
    // The exchange stands first so that the flag is used up even when the placement asks for the
    // second unit anyway. This branch comes before the time check, so the second unit is not held
    // back by it.
    if (std::exchange(showDoubleAd, false) || interTemp.Network == AdType::SecondMediatedUnit)
        return showSecondUnit();
    if (!zarvento().canShowInterBecauseOfTimeCheck()) {
        log("Cannot Show Ads because of time.");
        return false;
    }
    return showFirstAdvert();
}

// The lookup falls back to the Default record, so null means that this is missing too or that no
// configuration is loaded. interTemp then gets the defaults, with Enabled false, instead of
// keeping another placement's settings.
bool InterestitialsManager::rememberPlacement(Placeholders placement) {
    const Placeholder* record = configuration().getPlceHolderObj(placement);
    interTemp = record ? record->Inter : AdType{};
    if (!record)
        log("There is no interstitial record for " + nameOf(placement));
    return record != nullptr;
}

bool InterestitialsManager::placementAllowsShow() const {
    if (!interTemp.Enabled) {
        log("Inter are Disabled from Json for Placeholder: " + nameOf(currentPlacement()));
        return false;
    }
    const int session = zarvento().SDKsessionNumber;
    // With StartFromSession 3, sessions 1 and 2 are refused and session 3 is the first to show.
    if (session < interTemp.StartFromSession) {
        log(toText("Inters Cannot be Shown Due to Session Number. ", interTemp.StartFromSession, "/", session));
        return false;
    }
    return true;
}

bool InterestitialsManager::showSecondUnit() {
    if (!mediatingNetwork().isReady(Kind, secondUnit())) {
        log("Double Ad is Not Loaded.");
        return false;
    }
    log("Showing D Ad or Showing MID 3");
    // Paused before the show call, so that the pause is in force by the time the advert covers the
    // game.
    zarvento().pauseOpenAdsTemporarily();
    mediatingNetwork().show(Kind, secondUnit());
    return true;
}

// Reached with any Network value but SecondMediatedUnit. When nothing is ready, the failure is
// logged for the chosen network and a load is started for a later attempt, while this one returns
// false.
bool InterestitialsManager::showFirstAdvert() {
    const bool direct = interTemp.usesDirectNetwork();
    if (isReady()) {
        zarvento().pauseOpenAdsTemporarily();
        direct ? AdmobInterestitialAd->show({}) : mediatingNetwork().show(Kind, firstUnit());
        return true;
    }
    if (direct) {
        log("Admob Inter Ad Failed to Show.");
        analytics().logAdmobData(AdFailedToShow, Format, currentPlacement());
    } else {
        log("Max Inter Ad Failed to Show.");
        analytics().logMaxAdData(AdFailedToShow, Format, currentPlacement());
    }
    loadInterestitials();
    return false;
}

bool InterestitialsManager::isReady() const {
    // The pointer is tested as well as canShow, since there is no direct advert until
    // onDirectLoaded has stored one.
    if (interTemp.usesDirectNetwork())
        return AdmobInterestitialAd && AdmobInterestitialAd->canShow();
    return mediatingNetwork().isReady(Kind, firstUnit());
}

// Asks about readiness only: Enabled, the session number and the time limit are left to
// ShowInterestitial. A missing record leaves Network 0, which asks the mediating network. An
// answer of false also starts a load.
bool InterestitialsManager::isInterestitialReadyToShow(Placeholders placement) {
    rememberPlacement(placement);
    if (isReady())
        return true;
    loadInterestitials();
    return false;
}

// Asks for whatever the configuration uses and the flags do not mark as available. The direct flag
// is true from the request on, while here a mediated flag waits for the loaded event, so a second
// call before that event requests the unit again.
void InterestitialsManager::loadInterestitials() {
    log("Trying to Load Interestitials.");
    if (configuration().areInterAdmob && !AdmobAdAvailable) {
        analytics().logAdmobData(AdRequest, Format, currentPlacement());
        loadAdmobInterAd();
        log("Call Sent to Load Admob Inter 1");
    }
    if (configuration().areInterMax && !MaxAdAvailable)
        requestUnit(firstUnit(), "Call Sent to Load Max Inter 1");
    if (configuration().DoubleAdsEnabled && !DoubleAdAvailable)
        requestUnit(secondUnit(), "Call Sent to Load Max Inter 2");
}

void InterestitialsManager::loadMaxAd() {
    // Unlike loadInterestitials, this marks the first unit as available at the request and does
    // not consult areInterMax. A failed load clears the mark again.
    if (!std::exchange(MaxAdAvailable, true))
        requestUnit(firstUnit(), "Call Sent to Load Max Inter For the First Time");
    if (configuration().DoubleAdsEnabled && !DoubleAdAvailable)
        requestUnit(secondUnit(), "Call Sent to Load Max Inter 2 For the First Time");
}

void InterestitialsManager::requestUnit(const std::string& unit, const std::string& logLine) {
    loadMediated(Kind, unit);
    analytics().logMaxAdData(AdRequest, Format, currentPlacement());
    log(logLine);
}

void InterestitialsManager::loadAdmobInterAd() {
    discard(AdmobInterestitialAd);
    // Set before the request, so that the answer in onDirectLoaded has the last word even if it
    // comes at once.
    AdmobAdAvailable = true;
    loadDirect(Kind, zarvento().AdmobInterID, handler(&Self::onDirectLoaded));
}

// Gives the unit's number, 1 or 2, or 0 for one that is not ours.
int InterestitialsManager::setAvailable(const std::string& unit, bool available) {
    if (unit == firstUnit()) {
        MaxAdAvailable = available;
        return 1;
    }
    if (unit == secondUnit()) {
        DoubleAdAvailable = available;
        return 2;
    }
    return 0;
}

// One retry asks for both units. If each failure had its own, their number would double with every round.
void InterestitialsManager::retryLater() {
    // The delay is drawn even when a retry is already waiting, so each failure advances the
    // back-off.
    const float delay = backOff.nextDelay();
    if (!isCalling("loadInterestitials"))
        callLater("loadInterestitials", delay);
}

void InterestitialsManager::runClosedCallback() {
    // The member is emptied before the callback runs. A callback that shows another interstitial
    // can thus store a new one without losing it.
    notify(std::exchange(InterAdClosedCallBack, {}));
}

void InterestitialsManager::MaxOnInterstitialLoadedEvent(const MediatedAdvert& advert) {
    // An event for a foreign unit gives 0 and is not logged.
    if (const int number = setAvailable(advert.unit, true))
        log(toText("Max Inter Ad Loaded ", number));
}

void InterestitialsManager::MaxOnInterstitialLoadFailedEvent(const std::string& unit, const std::string& error) {
    log("InterHandleFailedToReceiveAd event received with message: " + error);
    if (const int number = setAvailable(unit, false))
        log(toText("Max Inter Ad Load Failed ", number));
    retryLater();
}

void InterestitialsManager::MaxOnInterstitialDisplayedEvent(const MediatedAdvert&) {
    log("InterHandleAdOpening event received");
}

void InterestitialsManager::MaxOnInterstitialClickedEvent(const MediatedAdvert& advert) {
    analytics().logMaxAdData(AdClick, Format, currentPlacement(), advert);
}

void InterestitialsManager::MaxOnAdRevenuePaidEvent(const MediatedAdvert& advert) {
    analytics().logImpression(advert);
    zarvento().noteFullScreenAd(true);
    analytics().logMaxAdData(AdPaid, Format, currentPlacement(), advert);
    attribution().trackMaxRevenue(advert, Format);
}

void InterestitialsManager::MaxOnInterstitialAdFailedToDisplayEvent(const std::string& unit, const std::string&) {
    // No hidden event is relied on after a failed display, so the pause is lifted here and the
    // unit is marked as gone for the retry to request.
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
    setAvailable(unit, false);
    retryLater();
}

// For a placement with DoubleAds, the first unit's close gives 1, sets showDoubleAd and shows the
// second unit without loading. The second unit's close gives 2 and reaches loadInterestitials with
// both flags false, so both units can be requested together.
void InterestitialsManager::MaxOnInterstitialHiddenEvent(const MediatedAdvert& advert) {
    log("InterHandleAdClosed event received");
    zarvento().noteFullScreenAd(false);
    runClosedCallback();
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();

    const int number = setAvailable(advert.unit, false);
    // The test for SecondMediatedUnit keeps a placement that shows the second unit by itself from
    // starting a double advert.
    if (number == 1 && interTemp.DoubleAds && interTemp.Network != AdType::SecondMediatedUnit) {
        showDoubleAd = true;
        log("Showing Double Ads. For " + nameOf(currentPlacement()));
        attempt("Exception While Showing Inter ", [this] { ShowInterestitial({}); });
        return;
    }
    if (number == 1)
        log("No Double Ads Enabled." + nameOf(currentPlacement()));
    if (number != 0)
        loadInterestitials();
}

void InterestitialsManager::onDirectLoaded(std::shared_ptr<DirectAdvert> advert, const std::string& error) {
    // A failed load clears the flag and schedules no retry of its own. The next call of
    // loadInterestitials asks again.
    AdmobAdAvailable = advert != nullptr;
    if (!advert) {
        log("AdmobInterHandleFailedToReceiveAd event received with message: " + error);
        return;
    }
    log("AdmobInterHandleAdLoaded event received");
    AdmobInterestitialAd = std::move(advert);
    AdmobInterestitialAd->listen({.opened = logging("AdmobInterHandleAdOpening event received"),
                                  .closed = handler(&Self::onDirectClosed),
                                  .impression = logging("AdmobInterHandleAdRecorded event received"),
                                  .clicked = handler(&Self::onDirectClicked),
                                  .failedToShow = handler(&Self::onDirectFailedToShow),
                                  .paid = handler(&Self::onDirectPaid)});
}

void InterestitialsManager::onDirectClosed() {
    // Cleared before loadInterestitials, which would otherwise take the used advert for an
    // available one and skip the direct request.
    AdmobAdAvailable = false;
    log("AdmobInterHandleAdClosed event received");
    zarvento().noteFullScreenAd(false);
    loadInterestitials();
    // Leaves the callback to onFrame, so it does not run inside the advert's own event.
    interAdClosed = true;
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
}

void InterestitialsManager::onDirectClicked() {
    log("AdmobInterHandleAdClicked event received");
    analytics().logAdmobData(AdClick, Format, currentPlacement());
}

void InterestitialsManager::onDirectFailedToShow(const std::string& error) {
    log("AdmobInterHandleAdFailedToShowAd event received with error: " + error);
    zarvento().enableOpenAdsWhichWereTemporarilyPaused();
}

void InterestitialsManager::onDirectPaid(const AdvertPayment& payment) {
    zarvento().noteFullScreenAd(true);
    analytics().logAdmobData(AdPaid, Format, currentPlacement(), payment);
    attribution().trackAdmobRevenue(payment, Format);
}

} // namespace plombix
