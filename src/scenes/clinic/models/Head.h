#pragma once

#include "classic/LevelManager.h"
#include "engine/space/Mesh.h"

namespace plombix {

// The shape of a patient's head: 2 units wide, looking along -z, with its origin between the ears. The figure in the
// clinic and the close-up in the chair differ only below the ears. All its meshes are white, to be tinted.
struct Head {
    float jawLength;
    float jawSquareness; // 2 is an oval
    float cheeks;        // how far they widen the face

    // The point of the skin that is seen at `spot` from the front.
    Vec3 skinAt(Vec2 spot) const;
    // Where a ray from `inside` leaves the head.
    Vec3 skinToward(Vec3 inside, Vec3 direction) const;

    Mesh skin() const;
    // Carries a picture just above the skin.
    Mesh patch(Vec2 centre, Vec2 size) const;
    Mesh eyePatch() const;
    // The nose is a small curve drawn on the skin, as the drawn patients have it.
    Mesh nosePatch() const;
    Mesh ears() const;
    // Has its own colour. Empty for a plain face.
    Mesh facialHair(LevelManager::FaceType type) const;
};

// Darkens the skin where it turns down and away, as the drawn patients are shaded inside the line of the jaw.
Mesh withJawShade(const Mesh& skin);

inline constexpr Head FigureHead{.jawLength = 0.92f, .jawSquareness = 2.4f, .cheeks = 0};
inline constexpr Head CloseUpHead{.jawLength = 1.8f, .jawSquareness = 3.2f, .cheeks = 0.13f};
inline constexpr Vec3 SkullRadii{1, 0.9f, 0.88f};

} // namespace plombix
