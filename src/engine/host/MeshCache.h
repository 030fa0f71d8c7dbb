#pragma once

#include "engine/host/Gl.h"
#include "engine/space/Mesh.h"

#include <map>

namespace plombix {

// The device's copies of the meshes, made when they are first drawn.
class MeshCache {
public:
    // With the program in use. Attributes 0 to 3 are position, normal, uv and colour.
    void draw(const SharedMesh& mesh);
    void forgetUnused();

private:
    struct Copy {
        explicit Copy(const Mesh& mesh);

        GlName layout{glGenVertexArrays, glDeleteVertexArrays};
        GlName vertices{glGenBuffers, glDeleteBuffers};
        GlName indices{glGenBuffers, glDeleteBuffers};
        size_t indexCount = 0;
    };

    std::map<std::weak_ptr<Mesh>, Copy, std::owner_less<>> copies_;
};

} // namespace plombix
