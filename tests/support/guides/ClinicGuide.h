#pragma once

#include "support/Guide.h"

namespace plombix {

class ClinicGuide : public Guide {
public:
    bool finished(Player& player) override;
    std::string step(Player& player) override;
    void play(Player& player) override;
};

// Watches the tool and swipes, never finer than a child, until it points at that spot of the tooth's front. The finger
// stays down.
void steerTool(Player& player, const Object& tooth, Vec2 spot = Vec2(0), float speed = Player::FingerSpeed);

} // namespace plombix
