#pragma once

#include "engine/space/Mesh.h"

// What stands in the clinic. Each piece has its foot (or, on a wall, its middle) at the origin and faces -z.
namespace plombix {

Mesh wallModel();
Mesh floorModel();
Mesh lampModel();
Mesh cabinetModel();
Mesh frameModel(Vec2 size, Color color);

Mesh plantModel();
Mesh balloonsModel();
Mesh fishStandModel();
Mesh teddyModel();

} // namespace plombix
