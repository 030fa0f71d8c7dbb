#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plombix {

struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{}; // (0, 0) is the bottom left of a texture
    Vec3 color{1};
    float cover = 1; // how much of the material shows here, 0 to 1
};

// Triangles over shared vertices. A triangle's front is the side from which its corners run clockwise.
// Models are put together from shapes:  ball(1).colored(red).at({0, 2, 0}) + ...
class Mesh {
public:
    using Index = std::uint32_t;

    Mesh() = default;
    Mesh(std::vector<Vertex> vertices, std::vector<Index> indices);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Index>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

    // The other triangles keep their order.
    void removeTriangle(int triangle);
    // Thins the material out around a point on a triangle, as a cloth wipes: to none over the whole triangle, and
    // softly beyond it, so that taking the triangle away leaves no hard edge.
    void wipeAround(int triangle, Vec3 point);
    bool wiped() const { return wiped_; }
    // Takes away the triangles that wiping has left with next to nothing at every corner, so that what is counted
    // is what shows. The other triangles keep their order.
    void removeWipedTriangles();
    // Counts the changes, so that a copy on the device can tell when it is behind.
    int changes() const { return changes_; }

    Mesh at(Vec3 offset) const;
    Mesh turned(Vec3 eulerDegrees) const;
    Mesh scaled(Vec3 factors) const;
    Mesh colored(Color color) const;
    // This mesh together with its mirror image in x.
    Mesh paired() const;
    // Without the triangles that face well away from -z: cheaper, for what is only ever seen from the front.
    Mesh frontOnly() const;

    // A copy with `change(Vertex&)` applied to every vertex.
    template <class Change> Mesh with(Change change) const {
        Mesh copy = *this;
        for (Vertex& vertex : copy.vertices_)
            change(vertex);
        return copy;
    }

    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh left, const Mesh& right) { return std::move(left += right); }

private:
    std::vector<Vertex> vertices_;
    std::vector<Index> indices_;
    bool wiped_ = false;
    int changes_ = 0;
};

using SharedMesh = std::shared_ptr<Mesh>;

inline SharedMesh share(Mesh mesh) {
    return std::make_shared<Mesh>(std::move(mesh));
}

} // namespace plombix
