#pragma once

#include "monetisation/zarvento/modules/OpenAdsManager.h"

namespace plombix {

// App-open adverts of the mediating network, which it starts first.
class MaxOpenAds : public Singleton<MaxOpenAds, OpenAdsManager> {
public:
    void InternalOpeanAdOnStartup() override;
    void showOpenAdInternal() override;

private:
    void onStart() override;
    bool hasAdvert() const override;
    void requestAdvert() override;
    void startWithoutLaunchAdvert() override;
    void makeFirstDirectLoads() override;
    void makeFirstMediatedLoads() override;

    void startDirectNetworkIfUsed();
    void onLoaded(const MediatedAdvert& advert);
    void onLoadFailed(const std::string& unit, const std::string& error);
    void onPaid(const MediatedAdvert& advert);
    void onClicked(const MediatedAdvert& advert);

    bool flg_loadOpenAdonStartUpForInterLoading = false; // the load under way is that of the launch advert
};

} // namespace plombix
