#pragma once

#include "core/Singleton.h"
#include "services/StoreService.h"

namespace plombix {

// The store's own review flow. It is prepared once, so it can be launched once in a run.
class GooglePlayReviewManager : public Singleton<GooglePlayReviewManager> {
public:
    bool EnableInAppReview = false;

    void loadData();
    bool ShowRateUsDialog();
    static void log(const std::string& text);

private:
    void loadAppReviewDialog();
    void showInAppReview();
    void onReviewEnded(const ServiceError& error);

    std::optional<StoreService::ReviewTicket> _playReviewInfo;
};

} // namespace plombix
