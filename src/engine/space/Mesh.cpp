/*
 * Wipes and removes triangles in place, and builds altered copies from which models are put
 * together. Removal touches only the indices, three to a triangle, and leaves the vertices, which
 * neighbours may share. Wiping lowers the cover of vertices, and a later pass drops the triangles
 * that have lost it at all three corners.
 */
#include "engine/space/Mesh.h"

#include <algorithm>
#include <limits>
#include <span>

namespace plombix {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<Index> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

// A number out of range is ignored. Later triangles move down by one, so triangle numbers taken
// before the call no longer fit.
void Mesh::removeTriangle(int triangle) {
    if (triangle >= 0 && triangle < triangleCount()) {
        const auto first = indices_.begin() + 3 * triangle;
        indices_.erase(first, first + 3);
        ++changes_;
    }
}

void Mesh::wipeAround(int triangle, Vec3 point) {
    if (triangle < 0 || triangle >= triangleCount())
        return;
    // The distance to the farthest corner, so that the whole triangle falls within the part wiped
    // to a cover of 0.
    float clean = 0;
    for (const Index corner : std::span(&indices_[3 * triangle], 3))
        clean = std::max(clean, glm::distance(point, vertices_[corner].position));
    // With clean at 2, reach is 5, and a vertex 3.5 away is left with a cover of 0.5. Cover is
    // only ever lowered here, so overlapping wipes do not bring material back.
    const float reach = 2.5f * clean;
    for (Vertex& vertex : vertices_)
        if (const float left = glm::smoothstep(clean, reach, glm::distance(point, vertex.position));
            left < vertex.cover) {
            vertex.cover = left;
            wiped_ = true;
        }
    ++changes_;
}

void Mesh::removeWipedTriangles() {
    constexpr float Unseen = 0.1f; // of the material, at most
    // One corner with a cover of 0.1 or more is enough to keep a triangle.
    const auto bare = [this](Index corner) { return vertices_[corner].cover < Unseen; };
    std::vector<Index> kept;
    kept.reserve(indices_.size());
    for (size_t first = 0; first < indices_.size(); first += 3)
        if (const std::span corners(&indices_[first], 3); !std::ranges::all_of(corners, bare))
            kept.insert(kept.end(), corners.begin(), corners.end());
    if (kept.size() != indices_.size()) {
        indices_ = std::move(kept);
        ++changes_;
    }
}

Mesh Mesh::at(Vec3 offset) const {
    return with([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh Mesh::turned(Vec3 eulerDegrees) const {
    const Quat turn = fromEuler(eulerDegrees);
    return with([&](Vertex& vertex) {
        vertex.position = turn * vertex.position;
        vertex.normal = turn * vertex.normal;
    });
}

Mesh Mesh::scaled(Vec3 factors) const {
    Mesh result = with([&](Vertex& vertex) {
        vertex.position *= factors;
        // Dividing keeps the normal upright on a stretched surface: with factors (2, 1, 1), a
        // normal along (1, 1, 0) turns to (0.5, 1, 0). No factor may be zero.
        vertex.normal = glm::normalize(vertex.normal / factors);
    });
    const bool mirrored = factors.x * factors.y * factors.z < 0;
    // An odd number of negative factors turns each triangle inside out. Reversing the whole list
    // turns the corners back, and also reverses the order of the triangles.
    if (mirrored)
        std::ranges::reverse(result.indices_); // keeps the fronts outside
    return result;
}

Mesh Mesh::colored(Color color) const {
    return with([&](Vertex& vertex) { vertex.color = Vec3(color); });
}

Mesh Mesh::paired() const {
    return *this + scaled({-1, 1, 1});
}

Mesh Mesh::frontOnly() const {
    constexpr Index Unused = std::numeric_limits<Index>::max();
    const auto facesAway = [this](Index corner) { return vertices_[corner].normal.z > 0.25f; };
    Mesh front;
    std::vector<Index> renumbered(vertices_.size(), Unused);
    for (size_t first = 0; first < indices_.size(); first += 3) {
        const std::span corners(&indices_[first], 3);
        if (std::ranges::all_of(corners, facesAway))
            continue;
        for (const Index corner : corners) {
            // A vertex is copied when a kept triangle first uses it, so shared ones stay shared
            // and unused ones are left out.
            if (renumbered[corner] == Unused) {
                renumbered[corner] = static_cast<Index>(front.vertices_.size());
                front.vertices_.push_back(vertices_[corner]);
            }
            front.indices_.push_back(renumbered[corner]);
        }
    }
    return front;
}

Mesh& Mesh::operator+=(const Mesh& other) {
    const auto base = static_cast<Index>(vertices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    // The added indices count from the other mesh's first vertex: after 4 vertices of our own, its
    // 0 becomes 4.
    for (const Index index : other.indices_)
        indices_.push_back(base + index);
    return *this;
}

} // namespace plombix
