/*
 * Turns meshes, pictures and tweens into scene objects, so that the builders of the room and the
 * close-up can place things in one call. Both forms of addModel end in the one that takes a shared
 * mesh.
 */
#include "scenes/clinic/Models.h"

#include "engine/space/ScreenPin.h"
#include "engine/space/Shapes.h"

namespace plombix {

Object& addModel(Object& parent, std::string name, SharedMesh mesh, Material material, Vec3 at) {
    Object& model = parent.add(std::move(name), at);
    model.attach<MeshRenderer>(std::move(mesh), material);
    return model;
}

Object& addModel(Object& parent, std::string name, Mesh mesh, Material material, Vec3 at) {
    return addModel(parent, std::move(name), share(std::move(mesh)), material, at);
}

Material decal(const std::string& name) {
    return {.texture = sprite("clinic3d/" + name), .finish = Finish::Flat};
}

// The lift of 0.02 keeps the shadow out of the floor's plane and just above the rug, which lies at
// 0.01.
void addShadow(Object& parent, float width, Vec3 at) {
    addModel(parent, "Shadow", sheet(Vec2(width)).turned({90, 0, 0}), decal("shadow"), at + Vec3(0, 0.02f, 0));
}

Particles& addPinnedParticles(Object& effects, Object& place, ParticleStyle style) {
    Object& effect = effects.add(place.name + "Effect");
    effect.attach<ScreenPin>(place);
    style.playsWhenShown = false;
    return effect.attach<Particles>(std::move(style));
}

Clip turnClip(std::string name, Object& target, Vec3 euler, float time) {
    // The clip holds no angles of its own: its event at 0 starts a tween that lasts as long as the
    // clip.
    return Clip(std::move(name), time).event(0, [target = Ref(target), euler, time] {
        tween(target).rotateTo(euler, local(time, Ease::InOutSine));
    });
}

} // namespace plombix
