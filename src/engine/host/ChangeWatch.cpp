/*
 * Turns what goes into a frame into one run of bytes and compares it with the run from the call
 * before. The app draws itself into Notes, a Painter that records instead of painting, and
 * noteSpace() then appends the state of the 3D scene. Order counts: the same things painted in
 * another order make a change. The first call compares with an empty run, so it reports a change.
 */
#include "engine/host/ChangeWatch.h"

#include "engine/App.h"
#include "engine/Painter.h"
#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/MeshRenderer.h"
#include "engine/space/TextureCamera.h"

#include <cstring>
#include <type_traits>

namespace plombix {

namespace {

// Writes down what is painted, in the order in which it comes.
class Notes : public Painter {
public:
    explicit Notes(std::vector<std::byte>& bytes) : bytes_(bytes) {}

    // Of a type without padding, whose bytes could differ from frame to frame: numbers, pointers, vectors, matrices.
    template <class T> void add(const T& value) {
        // The assert looks at the layout and not at padding, so keeping types with gaps out is up
        // to the caller.
        static_assert(std::is_standard_layout_v<T>);
        const auto* first = reinterpret_cast<const std::byte*>(&value);
        bytes_.insert(bytes_.end(), first, first + sizeof value);
    }

    void add(const std::string& text) {
        // The length goes first to keep neighbouring texts apart: without it, "ab" and then "c"
        // would leave the same bytes as "a" and then "bc".
        add(text.size());
        const auto* first = reinterpret_cast<const std::byte*>(text.data());
        bytes_.insert(bytes_.end(), first, first + text.size());
    }

    void add(const Brush& brush) {
        add(brush.toScreen);
        add(brush.clip.min);
        add(brush.clip.max);
        add(brush.color);
        add(brush.shine);
    }

    void polygon(const Brush& brush, Sprite picture, std::span<const Corner> convex) override {
        add(brush);
        add(picture.info());
        for (const Corner& corner : convex) {
            add(corner.place);
            add(corner.onCanvas);
        }
    }

    void write(const Brush& brush, const Lettering& lettering, Vec2 pivot) override {
        add(brush);
        add(lettering.text);
        for (const float measure : {lettering.size, lettering.outlineWidth, lettering.wrapWidth})
            add(measure);
        add(lettering.ink);
        add(lettering.outline);
        add(lettering.align);
        add(pivot);
    }

private:
    std::vector<std::byte>& bytes_;
};

template <class Tile> void addTilesSeenBy(Notes& notes, const TextureCamera& camera) {
    for (const Tile* tile : Tile::listed()) {
        // Each listed tile is noted for each camera, along with whether it lies within that
        // camera's object. Moving a tile that lies outside therefore counts as a change too.
        notes.add(tile->object().isWithin(camera.object()));
        notes.add(tile->object().worldMatrix());
        notes.add(tile->sprite.info());
        notes.add(tile->size);
    }
}

// What the 3D renderers read: the cameras, the lights, the models and the tiles that texture cameras film.
void noteSpace(Notes& notes, std::vector<std::weak_ptr<const Mesh>>& meshes) {
    for (const Camera* camera : Camera::listed()) {
        notes.add(camera->object().worldMatrix());
        notes.add(camera->focalLength);
        notes.add(camera->background);
        notes.add(camera->priority);
    }
    for (const Light* light : Light::listed()) {
        notes.add(light->object().rotation());
        notes.add(light->shade);
    }
    // The main camera is asked for only if one is listed. With no camera, or with one that has no
    // subject, each model is noted as not seen.
    const Object* seen = Camera::listed().empty() ? nullptr : Camera::main().subject.get();
    for (const MeshRenderer* model : MeshRenderer::listed()) {
        notes.add(seen && model->object().isWithin(*seen));
        notes.add(model->object().worldMatrix());
        notes.add(model->mesh.get());
        // A mesh altered in place keeps its address, so only this count gives the change away. The
        // mesh must not be null here.
        notes.add(model->mesh->changes());
        meshes.push_back(model->mesh);
        const Material& material = model->material;
        notes.add(material.color);
        notes.add(material.texture.info());
        notes.add(material.liveTexture.get());
        notes.add(material.finish);
        notes.add(material.farAway);
        notes.add(material.ink);
        notes.add(material.spreads);
    }
    for (const TextureCamera* camera : TextureCamera::listed()) {
        notes.add(camera->object().worldMatrix());
        notes.add(camera->orthographicSize);
        addTilesSeenBy<SpriteMask>(notes, *camera);
        addTilesSeenBy<MaskedSprite>(notes, *camera);
    }
}

} // namespace

bool ChangeWatch::changed(App& app) {
    notes_.clear();
    meshes_.clear();
    Notes notes(notes_);
    notes.add(app.screen().pixels);
    app.draw(notes);
    noteSpace(notes, meshes_);
    const bool changed = notes_ != lastNotes_;
    // Swapping makes these notes the ones that the next call compares with, and keeps the storage
    // of both buffers for reuse. The meshes move along, so that those held on to belong to the
    // notes in lastNotes_.
    std::swap(notes_, lastNotes_);
    std::swap(meshes_, lastMeshes_);
    return changed;
}

} // namespace plombix
