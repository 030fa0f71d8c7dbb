/*
 * Picks the variant of the tracking notice by the screen's orientation when it starts, and hands
 * the status it receives to the component unchanged.
 */
#include "monetisation/zarvento/tracking/ATTDialog.h"

#include "monetisation/zarvento/Zarvento.h"
#include "services/Device.h"

namespace plombix {

void ATTDialog::onStart() {
    (service<Device>().orientation() == Orientation::Portrait ? portrait : landscape)->setActive(true);
}

void ATTDialog::OKClicked() {
    zarvento().log("Showing ATT Dialog.");
}

void ATTDialog::AuthorizationTrackingReceived(int status) {
    zarvento().ATTStatusRecieved(status);
}

} // namespace plombix
