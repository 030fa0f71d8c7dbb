#pragma once

#include "support/Guide.h"

namespace plombix {

// Makes one gesture if it sees that its moment has come, and says whether it did.
// Moves are tried before the plain one, which carries the tool that a `TurnHint` points at to its target.
using TreatmentMove = bool (*)(Player& player);

// In the move's own file: const bool Announced = addTreatmentMove(tapTheSyringe);
bool addTreatmentMove(TreatmentMove move);

// Presses the tool and starts a drag; false when it cannot be pressed now.
bool pickUp(Player& player, Object& tool);

// Steers the held tool's collider to that point, and stops as soon as the tool no longer follows or seeks contacts.
void steer(Player& player, Object& tool, Vec2 to);

// `pickUp`, `steer` and let go.
bool carry(Player& player, Object& tool, Vec2 to);

// The colliders with that tag that are switched on.
std::vector<Collider*> liveTargets(const std::string& tag);

} // namespace plombix
