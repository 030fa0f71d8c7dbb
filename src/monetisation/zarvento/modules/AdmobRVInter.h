#pragma once

#include "monetisation/zarvento/AdvertManager.h"
#include "monetisation/zarvento/BackOff.h"

namespace plombix {

// The direct network's rewarded interstitial. Every show ends in one of its two callbacks, a frame later.
class AdmobRVInter : public Singleton<AdmobRVInter, AdvertManager> {
public:
    AdmobRVInter();

    void loadAdmobRVInter();
    bool showAdmobRVInter(Placeholders placement, Callback completed, Callback failed);
    bool isRewardedIntertitialAvailable() const;
    void invokeLoadAd();

private:
    void onFrame() override;

    void onLoaded(std::shared_ptr<DirectAdvert> advert, const std::string& error);
    void onOpened();
    void onClosed();
    void onClicked();
    void onFailedToOpen(const std::string& error);
    void onPaid(const AdvertPayment& payment);

    std::shared_ptr<DirectAdvert> _rewardedInterstitialAd;
    BackOff backOff;
    bool CurrentlyTheAdIsBeingLoaded = false; // also while a loaded advert waits to be shown
    bool adRewarded = false;
    Callback rvCompletedCallBack;
    Callback rvFailedCallBack;

    // Work for the next frame.
    bool adCompleted = false;
    bool adFailed = false;
    bool invokeLoadCall = false;
};

} // namespace plombix
