#pragma once

#include "engine/space/Mesh.h"

namespace plombix {

struct ContourPoint {
    Vec3 position;
    Vec3 normal;
    Vec3 color;
    float bend; // radius of the surface's curve along the line of sight, where it rises toward the eye
    float sunk; // how far the flat faces beside it stand out toward the eye, where they cut the curve short
    float cover;
};

// Appends, two points a stroke, the lines along which `mesh` turns away from `eye`: where an artist would draw its
// outline. Everything is in the mesh's own space.
void traceContour(const Mesh& mesh, Vec3 eye, std::vector<ContourPoint>& strokes);

} // namespace plombix
