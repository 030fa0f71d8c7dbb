#pragma once

#include "engine/space/Mesh.h"

#include <functional>

// Smooth white shapes around the origin, from which models are put together.
namespace plombix {

// Any surface. Seen from its front, u runs from 0 to 1 to the right and v from 0 to 1 upward.
Mesh surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

// A flat rectangle that faces -z.
Mesh sheet(Vec2 size);

// `sides` is the number of faces around the shape: more for what is large on screen.
Mesh ball(Vec3 radii, int sides = 16);
Mesh ball(float radius, int sides = 16);

Mesh roundedBox(Vec3 size, float cornerRadius);

// Turned about y through the (radius, height) points of `profile`, which run from bottom to top.
Mesh lathe(const std::vector<Vec2>& profile, int sides = 20);

// A smooth hose with round ends through the points of `path`; its radius blends through `radii` on the way.
Mesh tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 10);

// A closed hose along `path`, which is back at its start when its argument reaches one full turn in radians.
// The path must not head along z.
Mesh loop(int steps, float radius, const std::function<Vec3(float angle)>& path);

// A ring that faces -z.
Mesh hoop(float radius, float thickness, int steps = 18);

// A cushion that faces -z, whose edge is `outline` at each angle (radians, clockwise from the top).
Mesh cushion(float thickness, const std::function<Vec2(float angle)>& outline);

} // namespace plombix
