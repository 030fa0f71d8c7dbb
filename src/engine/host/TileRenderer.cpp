/*
 * Films each listed texture camera into a small square target: masks first, then sprites that show
 * only where the masks are. The corners seen by a camera are gathered afresh on each call of film
 * and compared with those last drawn, so an unchanged picture costs no drawing. Films are made on
 * demand by filmOf, which pictureOf uses too, and go when their camera is gone.
 */
#include "engine/host/TileRenderer.h"

#include "engine/Object.h"

#include <algorithm>

namespace plombix {

namespace {

constexpr int PictureSize = 128;

constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 placeAndTexel;
out vec2 texel;
void main() {
    gl_Position = vec4(placeAndTexel.xy, 0, 1);
    texel = placeAndTexel.zw;
})";

constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
in vec2 texel;
out vec4 pixel;
void main() {
    pixel = texture(picture, texel);
})";

} // namespace

// Ink from (0.2, 0.1) to (0.6, 0.9) gives factors (2.5, -1.25) and offsets (-0.5, 1.125), so its
// upper right corner (0.6, 0.9) lands on texel (1, 0).
glm::vec4 canvasToTexel(Sprite sprite) {
    const Rect& inked = sprite.info()->inked;
    const Vec2 factors = Vec2(1, -1) / inked.size(); // a texture's first row is its top one
    return {factors, -Vec2(inked.min.x, inked.max.y) * factors};
}

TileRenderer::TileRenderer(TextureCache& textures) : textures_(textures), program_(VertexSource, FragmentSource) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    vertexAttribute(0, 4, sizeof(glm::vec4), 0);
}

template <class Kind> TileRenderer::Batches TileRenderer::seenBy(const TextureCamera& camera) {
    const Mat4 toCamera = glm::inverse(camera.object().worldMatrix());
    Batches batches;
    for (const Kind* tile : Kind::listed()) {
        if (!tile->object().isWithin(camera.object()))
            continue;
        const Mat4 toPicture = toCamera * tile->object().worldMatrix();
        const glm::vec4 toTexel = canvasToTexel(tile->sprite);
        // Two triangles per tile. Dividing by orthographicSize brings the camera's range to -1 to
        // 1: with a size of 2, a corner 1 to the right lands at 0.5. Tiles of one sprite share a
        // draw.
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
            batches[tile->sprite.info()].emplace_back(transformed(toPicture, (corner - 0.5f) * tile->size) /
                                                          camera.orthographicSize,
                                                      corner * Vec2(toTexel) + Vec2(toTexel.z, toTexel.w));
    }
    return batches;
}

void TileRenderer::draw(const Batches& batches) {
    for (const auto& [picture, corners] : batches) {
        // The caller must have bound the program, the layout and the buffer.
        textures_.slotFor(Sprite(*picture)).texture().bind();
        glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(glm::vec4), corners.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, corners.size());
    }
}

void TileRenderer::film() {
    films_.remove_if([](const Film& film) { return !film.camera; });
    for (const TextureCamera* camera : TextureCamera::listed()) {
        Film& film = filmOf(*camera);
        // A new film has shown nothing yet, which differs from every shot, so it is exposed at
        // least once.
        if (Shot shot{seenBy<SpriteMask>(*camera), seenBy<MaskedSprite>(*camera)}; film.shown != shot) {
            film.shown = std::move(shot);
            expose(film);
        }
    }
}

void TileRenderer::expose(Film& film) {
    GLint frame = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
    film.target.bind();
    glViewport(0, 0, PictureSize, PictureSize);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    program_.use();
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    draw(film.shown->masks);
    // Each sprite pixel is scaled by the alpha already there and replaces what was there: over a
    // mask of alpha 0.5 an opaque sprite ends at 0.5. This needs the masks to be drawn first.
    glBlendFunc(GL_DST_ALPHA, GL_ZERO);
    draw(film.shown->sprites);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFinish(); // or a software device stops for it in mid-frame, and then waits for all else that has been drawn too
}

Texture& TileRenderer::pictureOf(const TextureCamera& camera) {
    return filmOf(camera).target.texture();
}

TileRenderer::Film& TileRenderer::filmOf(const TextureCamera& camera) {
    const auto found = std::ranges::find(films_, &camera, [](const Film& film) { return film.camera.get(); });
    if (found != films_.end())
        return *found;
    return films_.emplace_back(Film{camera, RenderTarget(glm::ivec2(PictureSize)), {}});
}

} // namespace plombix
