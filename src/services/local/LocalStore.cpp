/*
 * Answers review and update requests for a store that has no update to offer.
 */
#include "services/local/LocalStore.h"

namespace plombix {

void LocalStore::prepareReview(std::function<void(const ServiceError&, ReviewTicket)> answer) {
    // The ticket number goes up when the answer arrives, on failure too; the first ticket is 1.
    request("prepareReview", {},
            [this, answer = std::move(answer)](const ServiceError& error) { answer(error, {++ticketsIssued_}); });
}

void LocalStore::launchReview(ReviewTicket ticket, Answer answer) {
    request("launchReview", std::to_string(ticket.number), std::move(answer));
}

void LocalStore::checkForUpdate(std::function<void(const ServiceError&, UpdateInfo)> answer) {
    // A default UpdateInfo comes with both success and failure, so only the error tells them
    // apart.
    request("checkForUpdate", {}, [answer = std::move(answer)](const ServiceError& error) { answer(error, {}); });
}

void LocalStore::startUpdate(const UpdateInfo& /*info*/, const UpdateOptions& options, Callback done) {
    record("startUpdate", "allowAssetPackDeletion=" + describe(options.allowAssetPackDeletion));
    later(std::move(done));
}

void LocalStore::completeUpdate(Answer answer) {
    // Never succeeds: without another error the answer is "NoUpdate".
    request("completeUpdate", {},
            [answer = std::move(answer)](const ServiceError& error) { answer(error.value_or("NoUpdate")); });
}

} // namespace plombix
