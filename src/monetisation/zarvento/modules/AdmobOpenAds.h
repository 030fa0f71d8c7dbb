/*
 * Supplies the base class's app-open steps with the direct network's calls, and keeps the one
 * advert that they load, show and release.
 */
#pragma once

#include "monetisation/zarvento/modules/OpenAdsManager.h"

namespace plombix {

// App-open adverts of the direct network, which it starts first.
class AdmobOpenAds : public Singleton<AdmobOpenAds, OpenAdsManager> {
public:
    void InternalOpeanAdOnStartup() override;
    void showOpenAdInternal() override;
    void openAdLoadCallback(std::shared_ptr<DirectAdvert> advert, const std::string& error);
    void RegisterEventHandlers(DirectAdvert& advert);

private:
    // Tells only that an advert is held. It may still be refused at the show, where canShow is
    // asked as well.
    bool hasAdvert() const override { return appOpenAd != nullptr; }
    void requestAdvert() override;
    void startWithoutLaunchAdvert() override;
    void makeFirstDirectLoads() override;
    void makeFirstMediatedLoads() override;

    void onStartedForLaunch();
    void onClosed();
    void onFailedToShow(const std::string& error);
    void onPaid(const AdvertPayment& payment);
    void onClicked();

    // Filled by openAdLoadCallback, and emptied on closing or on a failed show.
    std::shared_ptr<DirectAdvert> appOpenAd;
};

} // namespace plombix
