/*
 * Holds one view for each of the two banner kinds, along with the size and positions last asked
 * for. Public calls create or drop the views, and the private handlers answer the network's
 * events.
 */
#pragma once

#include "monetisation/zarvento/modules/BannerManager.h"

namespace plombix {

// The direct network's banner and medium rectangle. Each show replaces the advert before it.
class AdmobBanners : public Singleton<AdmobBanners, BannerManager> {
public:
    // Reads Adaptive after an adaptive show, whatever size the caller passed.
    BannerSize CurrentSimpleBannerSize = BannerSize::Standard;
    DirectPosition CurrentSimpleBannerPosition = DirectPosition::Top;
    DirectPosition CurrentBigBannerPosition = DirectPosition::BottomLeft;

    void ShowBanner(BannerSize size, DirectPosition position, bool collapsible, bool adaptive);
    void showBigBanner(DirectPosition position);
    void hideBanner() override;
    void hideBigBanner() override;

private:
    void SimpleHandleOnAdLoaded() { noteBannerLoaded(); }
    void SimpleHandleOnAdFailedToLoad(const std::string& error);
    void SimpleHandleOnAdOpened();
    void SimpleHandleOnAdClosed();
    void onBannerAdPaid(const AdvertPayment& payment);

    void BigHandleOnAdLoaded() { noteBigBannerLoaded(); }
    void BigHandleOnAdFailedToLoad(const std::string& error);
    void BigHandleOnAdOpened();
    // Shares the simple banner's log line, so the log does not tell which of the two closed.
    void BigHandleOnAdClosed() { SimpleHandleOnAdClosed(); }
    void onBigBannerAdPaid(const AdvertPayment& payment);

    // Null until the first show.
    std::shared_ptr<DirectBanner> SimplebannerView;
    std::shared_ptr<DirectBanner> BigBannerView;
};

} // namespace plombix
