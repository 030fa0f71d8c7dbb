#include "engine/space/Contour.h"

namespace plombix {

void traceContour(const Mesh& mesh, Vec3 eye, std::vector<ContourPoint>& strokes) {
    const auto& vertices = mesh.vertices();
    std::vector<float> facing(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        facing[i] = glm::dot(vertices[i].normal, eye - vertices[i].position);

    const auto crossing = [&](Mesh::Index from, Mesh::Index to) {
        const Vertex& a = vertices[from];
        const Vertex& b = vertices[to];
        const float t = facing[from] / (facing[from] - facing[to]);
        const Vec3 turn = b.normal - a.normal;
        const float bend = glm::abs(glm::dot(b.position - a.position, turn)) / (glm::dot(turn, turn) + 1e-6f);
        return ContourPoint{glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), a.color, bend,
                            glm::mix(a.cover, b.cover, t)};
    };

    // A triangle with corners on both sides has exactly two edges that cross the line.
    const auto& indices = mesh.indices();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        for (std::size_t edge = 0; edge < 3; ++edge) {
            const Mesh::Index from = indices[first + edge];
            const Mesh::Index to = indices[first + (edge + 1) % 3];
            if ((facing[from] > 0) != (facing[to] > 0))
                strokes.push_back(crossing(from, to));
        }
    }
}

} // namespace plombix
