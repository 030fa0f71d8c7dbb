#pragma once

#include "classic/LevelManager.h"
#include "engine/Object.h"

namespace plombix {

class GameManager;

// The collider layers by which each tool's cursor finds its own targets.
enum ToothLayer { FillLayer = 8, ColorLayer = 9, DirtLayer = 12, ShapeLayer = 13 };

// Puts the trouble of a task on the tooth at that position.
void giveTask(GameManager& game, int position, GPType type);

// Makes the tooth call for the tool whose turn has come.
void markTarget(Object& tooth, GPType type);

// The stand-in for the tooth that a task works on, among the children of `holder`.
Object& overlayOf(Object& holder, GPType type);

} // namespace plombix
