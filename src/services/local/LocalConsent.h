#pragma once

#include "services/ConsentService.h"
#include "services/local/StandIn.h"

namespace plombix {

// Has no form of its own: the user's choice is whatever `userAgrees` says. Its steps are "update" and "form".
class LocalConsent : public ConsentService, public StandIn {
public:
    explicit LocalConsent(LocalPhone& phone) : StandIn(phone, "consent") {}

    bool userAgrees = true;
    int trackingStatus = 0;

    void update(bool underAge, Answer answer) override;
    void showFormIfRequired(Answer answer) override;
    bool canRequestAdverts() const override { return granted_; }
    void askTrackingPermission(std::function<void(int status)> answer) override;

private:
    bool granted_ = false;
};

} // namespace plombix
