#pragma once

#include "services/Answer.h"

namespace plombix {

// Measures play: custom events, progress through levels and the adverts seen on the way.
class GameAnalyticsService {
public:
    enum class Progress { Started, Completed, Failed };
    enum class Advert { Interstitial, Reward, Banner };

    virtual ~GameAnalyticsService() = default;

    virtual void start() = 0;
    virtual bool hasStarted() const = 0;
    virtual void customEvent(const std::string& name, const TextPairs& parameters) = 0;
    virtual void progressEvent(Progress progress, const std::string& environment, const std::string& stage) = 0;
    virtual void advertEvent(Advert advert, const std::string& location) = 0;
    virtual void updateRemoteValues(Callback done) = 0;
};

} // namespace plombix
