#pragma once

#include "engine/space/Listed.h"
#include "engine/space/Material.h"
#include "engine/space/Mesh.h"

namespace plombix {

// Shows a mesh to the cameras. On one and the same surface (a copy of a mesh, in the same place), a textured mesh draws
// over a plain one, a see-through one over both, and of two alike the later to run. Anything else that lies on a
// surface stands clear of it by more than the depth buffer can tell apart.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    explicit MeshRenderer(SharedMesh mesh, Material material = {}) : mesh(std::move(mesh)), material(material) {}

    SharedMesh mesh;
    Material material;
};

} // namespace plombix
