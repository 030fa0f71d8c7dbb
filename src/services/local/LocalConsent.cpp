/*
 * Answers consent questions from preset fields, which are read when the answer arrives and not
 * when the question is asked.
 */
#include "services/local/LocalConsent.h"

namespace plombix {

void LocalConsent::update(bool underAge, Answer answer) {
    request("update", "underAge=" + describe(underAge), std::move(answer));
}

void LocalConsent::showFormIfRequired(Answer answer) {
    request("form", {}, [this, answer = std::move(answer)](const ServiceError& error) {
        // Set before answering, so the callback already sees the new canRequestAdverts(). An error
        // withdraws an earlier grant.
        granted_ = userAgrees && !error;
        answer(error);
    });
}

void LocalConsent::askTrackingPermission(std::function<void(int status)> answer) {
    record("askTrackingPermission");
    later([this, answer = std::move(answer)] { answer(trackingStatus); });
}

} // namespace plombix
