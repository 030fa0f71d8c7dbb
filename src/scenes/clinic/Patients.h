#pragma once

#include "engine/Engine.h"
#include "engine/space/Material.h"

namespace plombix {

class GameManager;

// What tells a patient apart, beyond the skin and facial hair that the level data holds.
struct Outfit {
    std::shared_ptr<class Mesh> hair;
    std::shared_ptr<class Mesh> gleam; // over the hair
    Material coat;                     // of the hair
    Color shirt;
};

const Outfit& outfitOf(int patient);

// All the patients, on the holder that walks them in and out.
void addPatients(Object& waitingRoom, GameManager& game);

} // namespace plombix
