/*
 * Puts up a landscape or a portrait panel, chosen when the dialog is enabled, and takes it down
 * once a retry finds the network reachable.
 */
#include "monetisation/zarvento/NoInternetDialog.h"

#include "monetisation/zarvento/Zarvento.h"
#include "services/Device.h"

namespace plombix {

void NoInternetDialog::onEnable() {
    const bool wide = service<Device>().orientation() == Orientation::LandscapeLeft;
    (wide ? landscape : portrait)->setActive(true);
}

void NoInternetDialog::quite() {
    // Logged first, since code after the quit cannot be relied on to run.
    zarvento().logEvent("AppQuitNoInternet");
    app().quit();
}

void NoInternetDialog::retry() {
    // While the network is out of reach, the dialog stays up and a toast tells the player why.
    if (!service<Device>().isNetworkReachable()) {
        zarvento().logEvent("RetryInternetCheck");
        zarvento().log("There is No Network Connection.");
        zarvento()._ShowAndroidToastMessage("Please Check Your Internet Connection Before Retrying.");
        return;
    }
    // Both, since the screen may have turned while the dialog was up.
    landscape->setActive(false);
    portrait->setActive(false);
    zarvento().disableNoInternetDialog();
}

} // namespace plombix
