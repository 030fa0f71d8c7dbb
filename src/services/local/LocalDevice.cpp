/*
 * Maps device calls onto the desktop: links and rumble go to the engine's shell, toasts to the
 * phone screen, while permission and quality control requests are only recorded.
 */
#include "services/local/LocalDevice.h"

#include "engine/App.h"

#include <ctime>

namespace plombix {

LocalDevice::LocalDevice(LocalPhone& phone) : StandIn(phone, "device") {
    const std::time_t now = std::time(nullptr);
    launchTime_ = static_cast<double>(now);
    // If the conversion fails the offset stays 0 and local time equals UTC. The offset is taken
    // once, so a later daylight saving change doesn't move it.
    if (std::tm local{}; localtime_r(&now, &local))
        zoneOffset_ = static_cast<double>(local.tm_gmtoff);
}

void LocalDevice::openLink(const std::string& url) {
    record("openLink", url);
    app().shell().openLink(url);
}

void LocalDevice::vibrate() {
    record("vibrate");
    app().shell().rumble();
}

void LocalDevice::toast(const std::string& message) {
    record("toast", message);
    phone.screen.showToast(message);
}

void LocalDevice::requestPermission(const std::string& permission) {
    record("requestPermission", permission);
}

void LocalDevice::callQualityControl(const std::string& operation) {
    record("qualityControl", operation);
}

Orientation LocalDevice::orientation() const {
    // A square window counts as portrait.
    return screen().pixels.x > screen().pixels.y ? Orientation::LandscapeLeft : Orientation::Portrait;
}

double LocalDevice::utcTime() const {
    return launchTime_ + phone.clock().realNow;
}

} // namespace plombix
