#pragma once

#include "scenes/treatment/TreatmentRoom.h"

// The tools that take something out of the mouth, each with its dish.
namespace plombix {

inline constexpr Vec2 DishPlace{-278, 90}; // on the screen: by the cheek, so that no tool is carried across an eye

void leafTweezers(TreatmentRoom& room, Object& tool);
void woodTweezers(TreatmentRoom& room, Object& tool);

// A black tooth to pull, and a white one on a cushion to put in its place.
void pliers(TreatmentRoom& room, Object& tool);

// The same, but the new tooth is made of gold in a workshop first.
void goldenPliers(TreatmentRoom& room, Object& tool);

} // namespace plombix
