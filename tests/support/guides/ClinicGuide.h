#pragma once

#include "support/Guide.h"

namespace plombix {

class ClinicGuide : public Guide {
public:
    bool finished(Player& player) override;
    std::string step(Player& player) override;
    void play(Player& player) override;
};

// How a child rubs a tool over a tooth, in units a second, and the smallest move that a child's finger makes on
// purpose.
inline constexpr float RubbingSpeed = 350;
inline constexpr float SmallestMove = 30;

// Watches the tool and swipes, never finer than a child, until it points at that spot of the tooth's front. The finger
// stays down.
void steerTool(Player& player, const Object& tooth, Vec2 spot = Vec2(0), float speed = Player::FingerSpeed);
// The same toward a point in the mouth, for as long as that is worth it.
void steerToolTo(Player& player, Vec3 point, float speed, const std::function<bool()>& worthIt);

} // namespace plombix
