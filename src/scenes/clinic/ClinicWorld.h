#pragma once

#include "engine/Engine.h"

namespace plombix {

class GameManager;

// What the clinic's screens need of its 3D world.
struct ClinicWorld {
    GameManager* game;
    Object* clinic;       // the room; hidden until its position tween slides it in
    Object* clinicRender; // what glitters in the room's air until a level begins
    std::vector<Ref<Object>> chairs;
    std::vector<Ref<Object>> decorations;
};

ClinicWorld buildClinicWorld(Scene& scene);

} // namespace plombix
