#pragma once

#include "monetisation/zarvento/modules/BannerManager.h"

namespace plombix {

// The mediating network's banner and medium rectangle.
class MaxBanners : public Singleton<MaxBanners, BannerManager> {
public:
    MediatedPosition CurrentSimpleBannerPosition = MediatedPosition::TopCenter;
    MediatedPosition CurrentBigBannerPosition = MediatedPosition::BottomLeft;

    // Before the component's initialisation a banner is remembered for it, and a rectangle is dropped.
    void ShowBanner(MediatedPosition position, bool adaptive);
    void showBigBanner(MediatedPosition position);
    void hideBanner() override;
    void hideBigBanner() override;

private:
    void onStart() override;

    void SimpleHandleOnAdLoaded(const MediatedAdvert&) { noteBannerLoaded(); }
    void SimpleHandleOnAdFailedToLoad(const std::string& unit, const std::string& error);
    void OnAdRevenuePaidEventBanner(const MediatedAdvert& advert);
    void onBannerClicked(const MediatedAdvert& advert);

    void BigHandleOnAdLoaded(const MediatedAdvert&) { noteBigBannerLoaded(); }
    void BigHandleOnAdFailedToLoad(const std::string& unit, const std::string& error);
    void OnAdRevenuePaidEventBigBanner(const MediatedAdvert& advert);
    void onBigBannerClicked(const MediatedAdvert& advert);
};

} // namespace plombix
