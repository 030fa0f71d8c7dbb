/*
 * Collects the flat polygons and texts of one view and draws them back to front in batches. Each
 * call between begin and flush is cut to its ink and its clip, put in screen place and kept as a
 * piece, and an opaque piece that fills the view throws away the pieces before it. Then flush
 * finds the textures, walks the pieces from front to back to learn which parts stay open, and
 * turns those parts into triangles in one buffer. Texture slots are held by pointer until then, so
 * the cache must not drop textures between begin and flush.
 */
#include "engine/host/SpriteBatcher.h"

#include <algorithm>

namespace plombix {

namespace {

using Polygon = std::vector<Corner>;

constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 place;
layout(location = 1) in vec2 texelIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in float pastGleamIn;
out vec2 texel;
flat out vec4 color;
out float pastGleam;
void main() {
    gl_Position = vec4(place, 0, 1);
    texel = texelIn;
    color = colorIn;
    pastGleam = pastGleamIn;
})";

// The body goes inside main, whose closing brace is added here. It must set pixel to a
// premultiplied colour, as flush blends with GL_ONE.
std::string fragmentSource(const char* body) {
    return std::string(R"(
uniform sampler2D picture;
in vec2 texel;
flat in vec4 color;
in float pastGleam;
out vec4 pixel;
void main() {)") +
           body + "}";
}

// Keeps the side of a convex polygon on which `depthOf` is not negative.
template <class Depth> void cut(Polygon& polygon, Depth depthOf) {
    // The common uncut case keeps its corners without building a new polygon.
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return depthOf(corner) >= 0; }))
        return;
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float here = depthOf(from), there = depthOf(to);
        if (here >= 0)
            kept.push_back(from);
        // A new corner appears only where an edge runs strictly from one side to the other: depths
        // of 3 and -1 give a share of 0.75. A corner exactly on the line has depth 0, so it is
        // kept above and not doubled here. Place and canvas point move by the same share, which
        // keeps the picture fixed to the shape.
        if (const float share = here / (here - there); here * there < 0)
            kept.push_back({glm::mix(from.place, to.place, share), glm::mix(from.onCanvas, to.onCanvas, share)});
    }
    polygon = std::move(kept);
}

void cutTo(Polygon& polygon, Vec2 Corner::*point, const Rect& box) {
    for (int axis = 0; axis < 2; ++axis) {
        cut(polygon, [&](const Corner& corner) { return (corner.*point)[axis] - box.min[axis]; });
        cut(polygon, [&](const Corner& corner) { return box.max[axis] - (corner.*point)[axis]; });
    }
}

// A fan of triangles around the first corner. Fewer than three corners give 0, and the absolute
// value makes mirrored shapes count like the others.
float areaOf(const Polygon& polygon, Vec2 Corner::*point) {
    float twice = 0;
    for (size_t i = 2; i < polygon.size(); ++i)
        twice += cross(polygon[i - 1].*point - polygon[0].*point, polygon[i].*point - polygon[0].*point);
    return glm::abs(twice) / 2;
}

float areaOf(Vec2 size) {
    return size.x * size.y;
}

// Each part costs the set-up of its triangles, which is worth this many square units of pixels.
void joinIfCheaper(std::vector<Rect>& parts) {
    constexpr float PartCost = 1200;
    if (parts.size() < 2)
        return;
    Rect whole = parts[0];
    float apart = 0;
    for (const Rect& part : parts) {
        whole = whole.including(part.min).including(part.max);
        apart += areaOf(part.size()) + PartCost;
    }
    // Two parts of 20 x 20 with a gap of 10 cost 3200 apart but 50 x 20 + 1200 = 2200 together, so
    // they are joined; with a gap of 160 the whole would cost 5200 and they stay apart. Hidden
    // ground drawn in the gap is painted over by the pieces in front.
    if (areaOf(whole.size()) + PartCost < apart)
        parts = {whole};
}

} // namespace

// The programs stand in the order of Shading, which drawBatch uses as their index. The gleam mixes
// in up to 70% white, scaled by alpha to stay premultiplied; it is full within 0.02 canvases of
// its middle and gone at 0.12.
SpriteBatcher::SpriteBatcher(TextureCache& textures)
    : textures_(textures), programs_{Program(VertexSource, fragmentSource("pixel = color;")),
                                     Program(VertexSource, fragmentSource("pixel = texture(picture, texel) * color;")),
                                     Program(VertexSource, fragmentSource(R"(
                    pixel = texture(picture, texel) * color;
                    pixel.rgb = mix(pixel.rgb, pixel.aaa, 0.7 * smoothstep(-0.12, -0.02, -abs(pastGleam)));)"))} {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    vertexAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, place));
    vertexAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, texel));
    vertexAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color), GL_UNSIGNED_BYTE);
    vertexAttribute(3, 1, sizeof(Vertex), offsetof(Vertex, pastGleam));
}

void SpriteBatcher::begin(const Rect& view, float pixelsPerUnit) {
    view_ = view;
    pixelsPerUnit_ = pixelsPerUnit;
    coversView_ = false;
    pieces_.clear();
}

void SpriteBatcher::polygon(const Brush& brush, Sprite picture, std::span<const Corner> convex) {
    const bool translucent = brush.color.a < 1;
    // Zero canvas texels keep a plain piece from being marked as shrunk.
    if (!picture)
        return add(brush, {.sprite = {}, .blended = translucent}, {{0, 0}, {1, 1}}, Vec2(0), convex);
    const Sprite::Info& info = *picture.info();
    // At 0 and 1 the gleam lies clear of the picture, so the cheaper program gives the same
    // pixels.
    const Shading shading = brush.shine > 0 && brush.shine < 1 ? Gleaming : Textured;
    add(brush, {.sprite = picture, .shading = shading, .blended = translucent || !info.opaque}, info.inked,
        info.size * ArtScale, convex);
}

void SpriteBatcher::write(const Brush& brush, const Lettering& lettering, Vec2 pivot) {
    if (lettering.text.empty())
        return;
    const Rect canvas{{0, 0}, {1, 1}};
    TextureCache::Slot& slot = textures_.slotFor(lettering);
    const Vec2 texels = slot.texture().size();
    // A text of 100 x 50 units with pivot (0.5, 0) spans -50 to 50 across and 0 to 50 upwards from
    // the brush's origin.
    const Vec2 size = texels / ArtScale;
    add(brush, {.sprite = {}, .slot = &slot, .shading = Textured}, canvas, texels,
        cornersOf({-pivot * size, (1.f - pivot) * size}, canvas));
}

void SpriteBatcher::add(const Brush& brush, Look look, const Rect& inked, Vec2 canvasTexels,
                        std::span<const Corner> convex) {
    constexpr float ShrunkTexelsPerPixel = 2.8f * 2.8f; // beyond this, thin outlines would start to break up
    Polygon shape(convex.begin(), convex.end());
    // The ink is cut in canvas units before the transform and the clip in screen units after it;
    // each corner carries both points along.
    cutTo(shape, &Corner::onCanvas, inked);
    for (Corner& corner : shape)
        corner.place = transformed(brush.toScreen, corner.place);
    cutTo(shape, &Corner::place, brush.clip);
    const float area = areaOf(shape, &Corner::place);
    // Written this way round, the test also drops a shape whose area is not a number.
    if (!(area > 0))
        return;
    // Only areas are compared, which relies on brush.clip lying within the view; the factor allows
    // for rounding. The flag is set after begin, which clears it.
    if (!look.blended && area >= areaOf(view_.size()) * 0.99999f) {
        begin(view_, pixelsPerUnit_);
        coversView_ = true;
    }
    const float texels = areaOf(shape, &Corner::onCanvas) * areaOf(canvasTexels);
    // Both sides are areas: 400 x 400 texels on 100 x 100 pixels are 16 per pixel, above 7.84, so
    // the small copy serves; on 200 x 200 pixels they are 4 and the full one stays.
    look.shrunk = texels > ShrunkTexelsPerPixel * area * pixelsPerUnit_ * pixelsPerUnit_;
    pieces_.push_back({look, std::move(shape), inked, glm::clamp(brush.color, 0.f, 1.f), brush.shine});
}

void SpriteBatcher::findOpenParts() {
    Coverage coverage(view_, pixelsPerUnit_);
    for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
        const Rect bounds = boundsOf(piece->shape);
        // Asked before the piece adds its own cover, or it would hide itself.
        piece->openParts = coverage.openParts(bounds);
        joinIfCheaper(piece->openParts);
        cover(coverage, *piece);
    }
}

void SpriteBatcher::cover(Coverage& coverage, const Piece& piece) {
    if (!piece.look.blended)
        return coverage.cover(piece.shape);
    // A piece without a picture blends only when its tint is translucent, so it leaves here and
    // the slot below is not null. Texts have no solid parts and hide nothing.
    if (piece.tint.a < 1 || piece.look.shrunk) // shrinking blurs the edges of its solid parts
        return;
    const auto onCanvas = [&](Vec2 inTexture) { return glm::mix(piece.inked.min, piece.inked.max, inTexture); };
    for (const Rect& box : piece.look.slot->solid()) {
        Polygon solid = piece.shape;
        cutTo(solid, &Corner::onCanvas, {onCanvas(box.min), onCanvas(box.max)});
        coverage.cover(solid);
    }
}

void SpriteBatcher::batch(const Piece& piece, const Rect& part) {
    Polygon shape = piece.shape;
    cutTo(shape, &Corner::place, part);
    // Only a run of neighbours with equal looks shares a batch, since merging across another look
    // would change what lies on top.
    if (batches_.empty() || batches_.back().look != piece.look)
        batches_.push_back({piece.look, 0});

    const glm::u8vec4 color(Color(Vec3(piece.tint) * piece.tint.a, piece.tint.a) * 255.f + 0.5f);
    // The slanted measure below runs from 0 to 1 over the canvas, so at either end the gleam's
    // middle is 0.15 away, beyond the 0.12 where it fades out.
    const float gleam = glm::mix(-0.15f, 1.15f, piece.shine); // starts and ends clear of the picture
    for (size_t i = 2; i < shape.size(); ++i)
        for (const Corner& corner : {shape[0], shape[i - 1], shape[i]}) {
            const Vec2 texel = (corner.onCanvas - piece.inked.min) / piece.inked.size();
            // Dividing by the view's upper corner gives clip space for a view centred on the
            // origin: with a corner at (400, 300), (200, -150) becomes (0.5, -0.5).
            vertices_.push_back({corner.place / view_.max,
                                 {texel.x, 1 - texel.y},
                                 color,
                                 glm::mix(corner.onCanvas.x, 1 - corner.onCanvas.y, 0.2f) - gleam});
            ++batches_.back().vertexCount;
        }
}

void SpriteBatcher::flush() {
    // All slots are asked for first, so their files decode side by side before findOpenParts waits
    // for one. Pieces dropped by begin load nothing here.
    for (Piece& piece : pieces_)
        if (piece.look.sprite)
            piece.look.slot = &textures_.slotFor(piece.look.sprite, piece.look.shrunk);
    findOpenParts();
    vertices_.clear();
    batches_.clear();
    for (const Piece& piece : pieces_)
        for (const Rect& part : piece.openParts)
            batch(piece, part);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
    GLint first = 0;
    for (const Batch& batch : batches_)
        drawBatch(batch, std::exchange(first, first + batch.vertexCount));
}

void SpriteBatcher::drawBatch(const Batch& batch, GLint firstVertex) {
    programs_[batch.look.shading].use();
    batch.look.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    if (batch.look.slot)
        batch.look.slot->texture().bind();
    glDrawArrays(GL_TRIANGLES, firstVertex, batch.vertexCount);
}

} // namespace plombix
