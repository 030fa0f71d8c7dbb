#pragma once

#include "services/StoreService.h"
#include "services/local/StandIn.h"

namespace plombix {

// A store that never has a newer version. "prepareReview", "launchReview" and "checkForUpdate" can fail.
class LocalStore : public StoreService, public StandIn {
public:
    explicit LocalStore(LocalPhone& phone) : StandIn(phone, "store") {}

    void prepareReview(std::function<void(const ServiceError&, ReviewTicket)> answer) override;
    void launchReview(ReviewTicket ticket, Answer answer) override;
    void checkForUpdate(std::function<void(const ServiceError&, UpdateInfo)> answer) override;
    void startUpdate(const UpdateInfo& info, const UpdateOptions& options, Callback done) override;
    void completeUpdate(Answer answer) override;

private:
    int ticketsIssued_ = 0;
};

} // namespace plombix
