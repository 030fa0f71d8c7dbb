#pragma once

#include "engine/Engine.h"
#include "engine/space/MeshCollider.h"

namespace plombix {

// The steps that the clinic's tools share.

inline constexpr Vec3 Backward{0, 0, -1};
inline constexpr Vec3 Leftward{-1, 0, 0};

// A finger on the pause popup works no tool.
bool fingerAtWork();

// The pain bar runs from 0 to 1; rates are per second.
float& pain();
void raisePain(float rate);
void letPainFall();
void showPainBar();

void vibrate();

// What the tool points at along one of its own axes.
std::optional<RayHit> aim(const Object& tool, Vec3 axis, float reach, std::optional<int> layer = {});

// Slides the ring along its x, from `xAtTool`, onto the target that the tool points at.
void placeCursorRing(Object& ring, float xAtTool, const Object& tool, Vec3 axis, int layer);

// Thins the material out around the spot where the tool's axis meets it, so that it comes off as a soft wipe, not in
// sharp flakes.
void wipeAround(const RayHit& hit, const Object& tool, Vec3 axis);

// Takes the hit triangle off, and those that the wipe has left bare, unless less than `leastShare` of its parent's
// triangles is left: then the whole piece goes, and the answer is true.
bool deleteTri(const RayHit& hit, float leastShare);

void stopSounds(std::initializer_list<int> effects);

} // namespace plombix
