#pragma once

#include "engine/host/Gl.h"
#include "engine/space/Contour.h"

#include <map>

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
        float cover;  // of the surface under it: a stroke thins out where its model is wiped away
    };

    // All that a model's outline depends on.
    struct Pose {
        SharedMesh mesh;
        int changes;
        Mat4 toWorld;
        Vec3 color, eye;
        float focalLength, ink;
        bool operator==(const Pose&) const = default;
    };
    struct Outline {
        Pose pose;
        std::vector<Corner> corners;
    };

    static std::vector<Corner> trace(const Pose& pose);

    Program program_;
    GlName layout_{glGenVertexArrays, glDeleteVertexArrays};
    GlName buffer_{glGenBuffers, glDeleteBuffers};
    std::map<const MeshRenderer*, Outline> outlines_; // of the last frame: most models stand still
    std::vector<Corner> corners_;
};

} // namespace plombix
