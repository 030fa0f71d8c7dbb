#pragma once

#include "engine/Engine.h"
#include "services/DirectNetwork.h"

namespace plombix {

// The game's one door to the monetisation component, with the game's placements and screen positions filled in.
class AdvertismentWrapper : public Script {
public:
    static inline Ref<AdvertismentWrapper> instance;
    static Ref<AdvertismentWrapper> Instance() { return instance; }

    void initAds();

    void ShowBanner(BannerSize size, DirectPosition position);
    void ShowBigBanner(std::optional<BannerSize> size, DirectPosition position);
    void HideBanner();
    void HideBigBanner();
    void HideAllBanner(); // leaves the banner: only the medium rectangle goes

    // The game goes on at once, whether or not an advert comes.
    void ShowInterstitial();
    // `onFail` runs at once when no video is ready. Neither runs for a video that is closed before its reward.
    void ShowRewardedAd(Action onSuccess, Action onFail);

    Routine WaitForSecondsAndExecuteRealTime(float delay, Action callback);

    void RewardedAdNotAvailable() {}
    void HideCurrentBanner() {}
    void ShowPreviousCurrentBanner() {}
    void ThoraAlagSeCallKAro() {}

    void TestingBannerButton() { ShowBanner(BannerSize::Standard, DirectPosition::Top); }
    void TestingBigBannerButton() { ShowBigBanner(std::nullopt, DirectPosition::Top); }

private:
    void onStart() override;
};

} // namespace plombix
