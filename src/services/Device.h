#pragma once

#include <string>

namespace plombix {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The phone itself.
class Device {
public:
    virtual ~Device() = default;

    virtual void openLink(const std::string& url) = 0;
    virtual void vibrate() = 0;
    // A short notice above everything else, which goes away by itself.
    virtual void toast(const std::string& message) = 0;
    virtual void requestPermission(const std::string& permission) = 0;
    // Runs an operation of the quality-control class that lives on the phone's side of the app.
    virtual void callQualityControl(const std::string& operation) = 0;

    virtual bool isNetworkReachable() const = 0;
    virtual Orientation orientation() const = 0;

    // Seconds since 1970. These clocks ignore the time scale and run on while the game is suspended.
    virtual double utcTime() const = 0;
    virtual double localTime() const = 0;
};

} // namespace plombix
