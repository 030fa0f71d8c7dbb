#pragma once

#include "services/Answer.h"

namespace plombix {

// Asks the user whether adverts may be requested and whether they may be tracked.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void update(bool underAge, Answer answer) = 0;
    // Answers when the form has been dismissed, or straight away when none is needed.
    virtual void showFormIfRequired(Answer answer) = 0;
    virtual bool canRequestAdverts() const = 0;

    virtual void askTrackingPermission(std::function<void(int status)> answer) = 0;
};

} // namespace plombix
