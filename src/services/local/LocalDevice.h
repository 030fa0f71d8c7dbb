#pragma once

#include "services/Device.h"
#include "services/local/StandIn.h"

namespace plombix {

// The desktop as a phone. Its clocks are set from the computer's at launch and then follow the engine's.
class LocalDevice : public Device, public StandIn {
public:
    explicit LocalDevice(LocalPhone& phone);

    void openLink(const std::string& url) override;
    void vibrate() override;
    void toast(const std::string& message) override;
    void requestPermission(const std::string& permission) override;
    void callQualityControl(const std::string& operation) override;

    bool isNetworkReachable() const override { return phone.online; }
    Orientation orientation() const override;
    double utcTime() const override;
    double localTime() const override { return utcTime() + zoneOffset_; }

private:
    double launchTime_ = 0;
    double zoneOffset_ = 0; // seconds ahead of UTC
};

} // namespace plombix
