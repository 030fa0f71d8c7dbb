#pragma once

#include "engine/space/Listed.h"
#include "engine/space/Material.h"
#include "engine/space/Mesh.h"

namespace plombix {

// Shows a mesh to the cameras. On one and the same surface, a textured mesh draws over a plain one, and a see-through
// one over both.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    explicit MeshRenderer(SharedMesh mesh, Material material = {}) : mesh(std::move(mesh)), material(material) {}

    SharedMesh mesh;
    Material material;
};

} // namespace plombix
