#pragma once

#include "services/Answer.h"

namespace plombix {

// The app store's review and update flows.
class StoreService {
public:
    // Stands for one prepared review flow.
    struct ReviewTicket {
        int number = 0;
    };

    struct UpdateInfo {
        std::optional<int> stalenessDays{};
        int priority = 0;
    };

    // Updates are flexible: they download while the game goes on.
    struct UpdateOptions {
        bool allowAssetPackDeletion = false;
    };

    virtual ~StoreService() = default;

    virtual void prepareReview(std::function<void(const ServiceError&, ReviewTicket)> answer) = 0;
    virtual void launchReview(ReviewTicket ticket, Answer answer) = 0;

    virtual void checkForUpdate(std::function<void(const ServiceError&, UpdateInfo)> answer) = 0;
    virtual void startUpdate(const UpdateInfo& info, const UpdateOptions& options, Callback done) = 0;
    // A successful update restarts the app, so an answer always carries an error.
    virtual void completeUpdate(Answer answer) = 0;
};

} // namespace plombix
