#pragma once

#include "monetisation/zarvento/AdvertManager.h"
#include "monetisation/zarvento/BackOff.h"
#include "monetisation/zarvento/PlacementRecords.h"

namespace plombix {

// Keeps three interstitials ready: one of the direct network and two units of the mediating one, of which the second
// may follow the first as a double advert.
class InterestitialsManager : public Singleton<InterestitialsManager, AdvertManager> {
public:
    InterestitialsManager();

    // True when a show call was made. The callback waits for the next interstitial that closes, whichever that is.
    bool ShowInterestitial(Callback closed);
    bool isInterestitialReadyToShow(Placeholders placement);
    void loadInterestitials();
    void loadMaxAd();
    void loadAdmobInterAd();

private:
    void onStart() override;
    void onFrame() override;

    bool rememberPlacement(Placeholders placement);
    bool placementAllowsShow() const;
    bool isReady() const;
    bool showSecondUnit();
    bool showFirstAdvert();
    void requestUnit(const std::string& unit, const std::string& logLine);
    int setAvailable(const std::string& unit, bool available);
    void retryLater();
    void runClosedCallback();

    void MaxOnInterstitialLoadedEvent(const MediatedAdvert& advert);
    void MaxOnInterstitialLoadFailedEvent(const std::string& unit, const std::string& error);
    void MaxOnInterstitialDisplayedEvent(const MediatedAdvert& advert);
    void MaxOnInterstitialClickedEvent(const MediatedAdvert& advert);
    void MaxOnInterstitialHiddenEvent(const MediatedAdvert& advert);
    void MaxOnInterstitialAdFailedToDisplayEvent(const std::string& unit, const std::string& error);
    void MaxOnAdRevenuePaidEvent(const MediatedAdvert& advert);

    void onDirectLoaded(std::shared_ptr<DirectAdvert> advert, const std::string& error);
    void onDirectClosed();
    void onDirectClicked();
    void onDirectFailedToShow(const std::string& error);
    void onDirectPaid(const AdvertPayment& payment);

    Callback InterAdClosedCallBack;
    BackOff backOff;
    std::shared_ptr<DirectAdvert> AdmobInterestitialAd;
    bool interAdClosed = false;    // the next frame runs the callback
    bool AdmobAdAvailable = false; // from the request on
    bool MaxAdAvailable = false;
    bool DoubleAdAvailable = false;
    bool showDoubleAd = false;
    AdType interTemp; // the settings of the last placement shown or asked about
};

} // namespace plombix
