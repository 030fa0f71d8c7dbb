#pragma once

#include "engine/space/Mesh.h"

// The close-up of the patient in the chair, in world units around the upright axis about which the tools turn.
namespace plombix::mouth {

inline constexpr int TeethPerRow = 6;
inline constexpr float MiddleHeight = 3.25f; // between the rows of teeth
inline constexpr float ToothRadius = 1.8f;   // from the axis to the middle of a tooth
inline constexpr Vec3 ToothSize{0.58f, 0.72f, 0.44f};
inline constexpr Vec3 HeadCentre{0, 5.68f, 0};
inline constexpr float HeadScale = 2.7f;

// Positions 0 to 5 are the upper teeth from left to right, 6 to 11 the lower ones.
// 1 for the upper row, -1 for the lower.
float rowSign(int position);
float toothYaw(int position);
Vec3 toothCentre(int position);

// These are in the units of the head, which stands at HeadCentre with HeadScale.
Mesh face();
Mesh lips();
Mesh shoulders();
Mesh headrest();

// Gums, tongue and throat.
Mesh inside();

// The teeth face -z. Their texture coordinates span the front.
Mesh tooth(float rowSign);
Mesh finelyCutTooth(float rowSign); // has enough triangles for some seconds of scraping

Mesh toothWithCavity(float rowSign);
// Excess that the grinder takes off.
Mesh lump();
Mesh bracket();

} // namespace plombix::mouth
