#pragma once

#include "monetisation/zarvento/AdvertManager.h"

namespace plombix {

// What the banner managers of the two networks do alike, for the banner and for the medium rectangle.
class BannerManager : public AdvertManager {
public:
    virtual void hideBanner() = 0;
    virtual void hideBigBanner() = 0;

protected:
    static void noteBannerHidden();
    static void noteBigBannerHidden();
    // An advert that was hidden while it loaded is removed again.
    void noteBannerLoaded();
    void noteBigBannerLoaded();
    // The return from wherever the tap led is no occasion for an app-open advert.
    static void noteClick();
};

} // namespace plombix
