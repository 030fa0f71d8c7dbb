#pragma once

#include "engine/Engine.h"
#include "engine/space/MeshRenderer.h"

// The pieces that all of the clinic's 3D world is placed with.
namespace plombix {

inline const Material Glossy{.finish = Finish::Glossy};
inline const Material HairCoat{.finish = Finish::Glossy, .ink = BoldInk};
inline const Material Gleam{.color = {1, 1, 1, 0.45f}, .finish = Finish::Flat}; // a painted highlight

Object& addModel(Object& parent, std::string name, SharedMesh mesh, Material material = {}, Vec3 at = Vec3(0));
Object& addModel(Object& parent, std::string name, Mesh mesh, Material material = {}, Vec3 at = Vec3(0));

// The picture "clinic3d/<name>", just as it is drawn.
Material decal(const std::string& name);

// A soft round shadow on the floor.
void addShadow(Object& parent, float width, Vec3 at = Vec3(0));

// 2D particles among the `effects` that stay over a place in the 3D picture and wait to be played.
Particles& addPinnedParticles(Object& effects, Object& place, ParticleStyle style);

// A clip that eases the object from wherever it is turned to these local angles.
Clip turnClip(std::string name, Object& target, Vec3 euler, float time);

// A tween component that waits to be switched on.
template <class Tween> Tween& addIdleTween(Object& owner, Vec3 from, Vec3 to, float duration, Ease ease) {
    Tween& motion = owner.attach<Tween>(from, to, duration);
    motion.ease = ease;
    motion.setEnabled(false);
    return motion;
}

} // namespace plombix
