#pragma once

#include "engine/space/Mesh.h"

namespace plombix {

struct ContourPoint {
    Vec3 position;
    Vec3 normal;
    Vec3 color;
    float bend; // radius of the surface's curve away from the eye
    float cover;
};

// Appends, two points a stroke, the lines along which `mesh` turns away from `eye`: where an artist would draw its
// outline. Everything is in the mesh's own space.
void traceContour(const Mesh& mesh, Vec3 eye, std::vector<ContourPoint>& strokes);

} // namespace plombix
