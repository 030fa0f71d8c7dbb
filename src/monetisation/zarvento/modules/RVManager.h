#pragma once

#include "monetisation/zarvento/AdvertManager.h"
#include "monetisation/zarvento/BackOff.h"

namespace plombix {

struct AdType;

// Keeps a rewarded video ready on the networks in use. One closed before its reward runs neither callback.
class RVManager : public Singleton<RVManager, AdvertManager> {
public:
    RVManager();

    // True when a show call was made. `failed` runs at once when no video is ready.
    bool showRewardedVideoAds(Callback completed, const Callback& failed);
    bool isRewardedVideoAdAvailable(Placeholders placement);
    void loadRewardedVideoAds();
    void loadAdmobRewardedAds();

private:
    void onStart() override;
    void onFrame() override;

    bool isReady(const AdType& settings) const;
    bool payReward();

    void OnRewardedAdLoadedEvent(const MediatedAdvert& advert);
    void OnRewardedAdLoadFailedEvent(const std::string& unit, const std::string& error);
    void OnRewardedAdDisplayedEvent(const MediatedAdvert&) {}
    void OnRewardedAdHiddenEvent(const MediatedAdvert& advert);
    void OnRewardedAdFailedToDisplayEvent(const std::string& unit, const std::string& error);
    void OnRewardedAdReceivedRewardEvent(const MediatedAdvert&) { rewardedVideoAdisCompleted = true; }
    void OnAdRevenuePaidEvent(const MediatedAdvert& advert);
    void onAdClickedEvent(const MediatedAdvert& advert);

    void onDirectLoaded(std::shared_ptr<DirectAdvert> advert, const std::string& error);
    void onDirectClosed();
    void onDirectClicked();
    void onDirectFailedToShow(const std::string& error);
    void onDirectPaid(const AdvertPayment& payment);

    Callback rewardedVideoAdCallbackAction;
    bool rewardedVideoAdisCompleted = false;
    bool rewardedVideoAdClosed = false; // the next frame settles the direct network's video
    BackOff backOff;
    std::shared_ptr<DirectAdvert> rewardedVideoAd;
};

} // namespace plombix
