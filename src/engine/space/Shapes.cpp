/*
 * Builds the basic shapes as bent grids of vertices. Each shape gives grid a function from column
 * and row to a vertex, or gives surface a function from u and v to a point and lets it work out
 * the normals. Columns must run to the right and rows upward as seen from outside, or the fronts
 * end up inside. Round shapes repeat their first column at the end, where the ring closes.
 */
#include "engine/space/Shapes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace plombix {
namespace {

constexpr float HalfTurn = glm::pi<float>();
constexpr float FullTurn = glm::two_pi<float>();

Mesh grid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt) {
    std::vector<Vertex> vertices;
    std::vector<Mesh::Index> indices;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const auto here = static_cast<Mesh::Index>(vertices.size());
            const auto above = here + static_cast<Mesh::Index>(columns) + 1;
            vertices.push_back(vertexAt(column, row));
            // The indices may name vertices that are yet to be added. With 4 columns, the first
            // cell gives the triangles 0, 5, 1 and 1, 5, 6.
            if (row < rows && column < columns)
                indices.insert(indices.end(), {here, above, here + 1, here + 1, above, above + 1});
        }
    }
    return {std::move(vertices), std::move(indices)};
}

// The point at t (0 to 1) of a Catmull-Rom curve through evenly timed `points`.
template <class Point> Point curveThrough(const std::vector<Point>& points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last == 0)
        return points[0];
    // With 4 points, t = 0.5 gives span 1 and s = 0.5. A t slightly outside 0 to 1 stays in the
    // end span and runs on past its point, which tube relies on.
    const int span = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const float s = t * last - span;
    const Point from = points[span];
    const Point to = points[span + 1];
    // An end point has a neighbour on one side only, so the slope there is that of its span. Two
    // points thus give a straight line.
    const Point leave = span > 0 ? (to - points[span - 1]) * 0.5f : to - from;
    const Point arrive = span + 1 < last ? (points[span + 2] - from) * 0.5f : to - from;
    return from +
           s * (leave + s * (3.f * (to - from) - 2.f * leave - arrive + s * (2.f * (from - to) + leave + arrive)));
}

// On the unit sphere; angle 0 is the side that faces -z.
Vec3 onSphere(float around, float up) {
    return {std::sin(around) * std::cos(up), std::sin(up), -std::cos(around) * std::cos(up)};
}

// The direction at `angle` around `heading`, counted from the side nearest to `reference`.
Vec3 aroundHeading(Vec3 heading, Vec3 reference, float angle) {
    // The heading must have length 1 and must not be parallel to the reference, or there is no
    // side to normalize.
    const Vec3 side = glm::normalize(glm::cross(heading, reference));
    return std::cos(angle) * glm::cross(side, heading) - std::sin(angle) * side;
}

// The axis that `path` follows least, so that a hose along it never twists.
Vec3 axisAcross(const std::vector<Vec3>& path) {
    Vec3 followed{};
    // Keeps the largest share that any step has along each axis. Two equal points in a row would
    // have no direction.
    for (std::size_t i = 1; i < path.size(); ++i)
        followed = glm::max(followed, glm::abs(glm::normalize(path[i] - path[i - 1])));
    if (followed.z <= std::min(followed.x, followed.y))
        return {0, 0, 1};
    return followed.x < followed.y ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
}

} // namespace

Mesh surface(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    constexpr float Step = 0.002f;
    return grid(columns, rows, [&](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
        // The point function is thus asked for v within 0 to 1 only, but for u up to one Step
        // outside it.
        const float v = std::clamp(uv.y, 2 * Step, 1 - 2 * Step); // a pole has no slope of its own
        const Vec3 right = point(uv.x + Step, v) - point(uv.x - Step, v);
        const Vec3 up = point(uv.x, v + Step) - point(uv.x, v - Step);
        // Dividing by Step does not change the direction, but keeps the product from becoming
        // tiny.
        return Vertex{point(uv.x, uv.y), glm::normalize(glm::cross(up / Step, right / Step)), uv};
    });
}

Mesh sheet(Vec2 size) {
    return surface(1, 1, [&](float u, float v) { return Vec3((Vec2(u, v) - 0.5f) * size, 0); });
}

Mesh ball(Vec3 radii, int sides) {
    // 12 sides give 8 rows from pole to pole.
    const int rows = sides * 2 / 3;
    return grid(sides, rows, [&](int column, int row) {
        // Dividing by the radii, which must not be zero, tilts the normal to fit a flattened ball.
        const Vec3 direction = onSphere(FullTurn * column / sides, HalfTurn * row / rows - HalfTurn / 2);
        return Vertex{direction * radii, glm::normalize(direction / radii)};
    });
}

Mesh ball(float radius, int sides) {
    return ball(Vec3(radius), sides);
}

// A ball cut into its eight corners, which are then pulled apart.
Mesh roundedBox(Vec3 size, float cornerRadius) {
    constexpr int Steps = 3; // across one corner
    constexpr int Lines = Steps + 1;
    // Where the centres of the rounded corners lie. A size of 2 with a radius of 0.25 gives 0.75,
    // and the radius reaches back out to 1. The radius may be at most half the smallest side.
    const Vec3 core = size / 2.f - cornerRadius;
    return grid(4 * Lines, 2 * Lines + 1, [&](int column, int row) {
        const int quarter = column / Lines % 4;
        const int line = std::clamp(row - 1, 0, 2 * Lines - 1);
        const int half = line / Lines;
        const Vec3 normal = onSphere((quarter + float(column % Lines) / Steps) * HalfTurn / 2,
                                     (half - 1 + float(line % Lines) / Steps) * HalfTurn / 2);
        // A spread of 0 draws the whole row together into one point in the middle of that face.
        const float spread = line == row - 1 ? 1 : 0; // the first and last rows close the bottom and the lid
        const Vec3 corner{quarter < 2 ? spread : -spread, half == 0 ? -1 : 1, quarter % 3 == 0 ? -spread : spread};
        return Vertex{corner * core + normal * cornerRadius, normal};
    });
}

Mesh lathe(const std::vector<Vec2>& profile, int sides) {
    // Each span of the profile gets three rows. The profile, x from the axis and y in height,
    // needs at least two points and must run upward to face outward.
    return surface(sides, 3 * static_cast<int>(profile.size() - 1), [&](float u, float v) {
        const Vec2 edge = curveThrough(profile, v);
        return onSphere(u * FullTurn, 0) * edge.x + Vec3(0, edge.y, 0);
    });
}

Mesh tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    constexpr int CapRows = 3;
    // Path and radii may differ in length, as each is spread evenly over the whole tube. The path
    // needs at least two points.
    const int spans = static_cast<int>(std::max(path.size(), radii.size())) - 1;
    const int rows = spans == 1 ? 1 : 4 * spans;
    const Vec3 reference = axisAcross(path);
    return grid(sides, rows + 2 * CapRows, [&](int column, int row) {
        // The first and last three rows stay at the ends of the path, where cap swings the normal
        // to make half a ball: row 0 is at -90 degrees, row 1 at -60 and row 3 at 0.
        const int along = std::clamp(row - CapRows, 0, rows);
        const float t = float(along) / rows;
        const float cap = float(row - CapRows - along) / CapRows * HalfTurn / 2;
        const Vec3 heading = glm::normalize(curveThrough(path, t + 0.01f) - curveThrough(path, t - 0.01f));
        const Vec3 normal =
            aroundHeading(heading, reference, FullTurn * column / sides) * std::cos(cap) + heading * std::sin(cap);
        return Vertex{curveThrough(path, t) + normal * curveThrough(radii, t), normal};
    });
}

Mesh loop(int steps, float radius, const std::function<Vec3(float)>& path) {
    constexpr int Sides = 7;
    return grid(Sides, steps, [&](int column, int row) {
        const float angle = FullTurn * row / steps;
        // The path is asked for angles slightly below 0 and above a full turn, so it must carry on
        // smoothly there. It must not run along z, the reference below.
        const Vec3 heading = glm::normalize(path(angle + 0.02f) - path(angle - 0.02f));
        const Vec3 normal = aroundHeading(heading, {0, 0, 1}, FullTurn * column / Sides);
        return Vertex{path(angle) + normal * radius, normal};
    });
}

Mesh hoop(float radius, float thickness, int steps) {
    // The thickness is the full width of the ring: a radius of 1 and a thickness of 0.2 reach from
    // 0.9 to 1.1.
    return loop(steps, thickness / 2, [&](float angle) { return radius * Vec3(std::sin(angle), std::cos(angle), 0); });
}

Mesh cushion(float thickness, const std::function<Vec2(float)>& outline) {
    return surface(40, 8, [&](float u, float v) {
        // From the middle of the front at -90 degrees, over the full outline at 0, to the middle
        // of the back at 90. The outline shrinks toward the origin and must run clockwise as seen
        // from -z.
        const float lift = (v - 0.5f) * HalfTurn;
        return Vec3(outline(u * FullTurn) * std::cos(lift), std::sin(lift) * thickness / 2);
    });
}

} // namespace plombix
