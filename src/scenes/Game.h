#pragma once

#include "engine/App.h"

namespace plombix {

// The game with its services, about to run the first frame of its first scene.
std::unique_ptr<App> launchGame(AppSettings settings);

// Throws an EngineError, in one line, when the install is not whole: a baked file is missing, or a data file could not
// be used.
void checkInstall();

// Throws when the game has no scene of that name.
void checkSceneName(const std::string& scene);

// A short cut for developers: hurries through start-up if need be, stores what the way to that scene would have
// stored, and asks for the scene.
void headFor(App& app, const std::string& scene);

} // namespace plombix
