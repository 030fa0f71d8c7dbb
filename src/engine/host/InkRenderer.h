#pragma once

#include "engine/host/Gl.h"
#include "engine/space/Contour.h"

namespace plombix {

class Camera;
class MeshRenderer;

// Outlines the models in a darker shade of their own colours, like the drawn art. The soft-edged strokes also cover
// the stairs along the models' edges, for a fraction of what multisampling would cost without a GPU.
class InkRenderer {
public:
    InkRenderer();

    // Over the finished picture, while its depth is still there.
    void draw(const std::vector<const MeshRenderer*>& models, const Camera& camera, const Mat4& projection);

private:
    struct Corner {
        Vec3 position;
        Vec3 color;
        float across; // -1 on the inner edge of the stroke, 1 on the outer
    };

    void outline(const MeshRenderer& model, Vec3 eye, float focalLength);

    Program program_;
    GlName layout_{glGenVertexArrays, glDeleteVertexArrays};
    GlName buffer_{glGenBuffers, glDeleteBuffers};
    std::vector<ContourPoint> contour_;
    std::vector<Corner> corners_;
};

} // namespace plombix
