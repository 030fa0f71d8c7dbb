#include "engine/space/Contour.h"

#include <algorithm>
#include <array>

namespace plombix {

namespace {

// How far the surface of a triangle runs on, along the line of sight, before it has turned a radian: the radius of
// the curve that rises toward the eye on the inner side of its outline. Measured along that line, not along an edge,
// for on a long or flattened shape the two differ several times over.
float sightRadius(const std::array<const Vertex*, 3>& corner, Vec3 eye) {
    const Vec3 along = corner[1]->position - corner[0]->position;
    const Vec3 across = corner[2]->position - corner[0]->position;
    const Vec3 face = glm::cross(along, across);
    if (glm::dot(face, face) < 1e-12f)
        return 0;
    const Vec3 sight = glm::normalize(corner[0]->position - eye);
    const Vec3 onFace = sight - face * glm::dot(sight, face) / glm::dot(face, face);
    // onFace = a * along + b * across
    const float aa = glm::dot(along, along), ab = glm::dot(along, across), bb = glm::dot(across, across);
    const float onAlong = glm::dot(onFace, along), onAcross = glm::dot(onFace, across);
    const float determinant = aa * bb - ab * ab;
    const float a = (onAlong * bb - onAcross * ab) / determinant;
    const float b = (onAcross * aa - onAlong * ab) / determinant;
    const Vec3 turn = a * (corner[1]->normal - corner[0]->normal) + b * (corner[2]->normal - corner[0]->normal);
    const float curvature = glm::dot(onFace, turn) / glm::dot(onFace, onFace);
    return curvature > 1e-3f ? 1 / curvature : 1e3f;
}

} // namespace

void traceContour(const Mesh& mesh, Vec3 eye, std::vector<ContourPoint>& strokes) {
    const auto& vertices = mesh.vertices();
    std::vector<float> facing(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        facing[i] = glm::dot(vertices[i].normal, eye - vertices[i].position);

    const auto crossing = [&](Mesh::Index from, Mesh::Index to, Mesh::Index other, float bend) {
        const Vertex& a = vertices[from];
        const Vertex& b = vertices[to];
        const float t = facing[from] / (facing[from] - facing[to]);
        ContourPoint point{glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), a.color, bend, 0,
                           glm::mix(a.cover, b.cover, t)};
        const Vec3 sight = glm::normalize(point.position - eye);
        for (const Mesh::Index corner : {from, to, other})
            if (facing[corner] > 0)
                point.sunk = std::max(point.sunk, glm::dot(point.position - vertices[corner].position, sight));
        return point;
    };

    // A triangle with corners on both sides has exactly two edges that cross the line.
    const auto& indices = mesh.indices();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const std::array<Mesh::Index, 3> index{indices[first], indices[first + 1], indices[first + 2]};
        const bool front = facing[index[0]] > 0;
        if (front == (facing[index[1]] > 0) && front == (facing[index[2]] > 0))
            continue;
        const float bend = sightRadius({&vertices[index[0]], &vertices[index[1]], &vertices[index[2]]}, eye);
        for (std::size_t edge = 0; edge < 3; ++edge) {
            const Mesh::Index from = index[edge];
            const Mesh::Index to = index[(edge + 1) % 3];
            if ((facing[from] > 0) != (facing[to] > 0))
                strokes.push_back(crossing(from, to, index[(edge + 2) % 3], bend));
        }
    }
}

} // namespace plombix
