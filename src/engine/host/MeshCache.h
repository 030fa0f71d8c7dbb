#pragma once

#include "engine/host/Gl.h"
#include "engine/space/Mesh.h"

#include <map>

namespace plombix {

// The device's copies of the meshes, made when they are first drawn.
class MeshCache {
public:
    // With the program in use. Attributes 0 to 4 are position, normal, uv, colour and cover.
    void draw(const SharedMesh& mesh);
    void forgetUnused();

private:
    struct Copy {
        Copy();

        GlName layout{glGenVertexArrays, glDeleteVertexArrays};
        GlName vertices{glGenBuffers, glDeleteBuffers};
        GlName indices{glGenBuffers, glDeleteBuffers};
        int changes = -1; // of the mesh, when it was last copied
    };

    std::map<std::weak_ptr<Mesh>, Copy, std::owner_less<>> copies_;
};

} // namespace plombix
