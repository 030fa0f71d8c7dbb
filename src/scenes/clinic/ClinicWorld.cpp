/*
 * Builds the 3D clinic around one GameManager and returns the handles its screens need. The levels
 * are loaded before anything else, because patients are made from the characters in them, both in
 * the room and in the close-up.
 */
#include "scenes/clinic/ClinicWorld.h"

#include "classic/GameManager.h"
#include "engine/DataFile.h"
#include "scenes/clinic/CloseUp.h"
#include "scenes/clinic/Patients.h"
#include "scenes/clinic/Room.h"

namespace plombix {

ClinicWorld buildClinicWorld(Scene& scene) {
    auto& game = scene.add("GameManager").attach<GameManager>();
    game.levelManager = std::make_shared<LevelManager>(LevelManager::fromJson(DataFile("levels.json")));

    Object& waitingRoom = scene.add("WaitingRoom");
    ClinicWorld world = addRoom(waitingRoom, game);
    addPatients(waitingRoom, game);
    addCloseUp(scene, game);
    return world;
}

} // namespace plombix
