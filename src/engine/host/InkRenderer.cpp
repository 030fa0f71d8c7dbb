/*
 * Draws soft strokes along the contours of solid models that are not flat. draw() compares a
 * model's pose with the one kept from the last frame, calls trace() only where something changed,
 * gathers the corners in one buffer and draws them with a single call. It needs the depth that the
 * scene has left behind, and relies on the caller for premultiplied blending, depth testing and no
 * face culling.
 */
#include "engine/host/InkRenderer.h"

#include "engine/space/Camera.h"
#include "engine/space/MeshRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <span>

namespace plombix {

namespace {

constexpr float HalfWidth = 2.2f; // screen units

constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 colorIn;
layout(location = 2) in float acrossIn;
layout(location = 3) in float coverIn;
uniform mat4 projection;
flat out vec3 color;
out float across, cover;
void main() {
    gl_Position = projection * vec4(position, 1);
    color = colorIn;
    across = acrossIn;
    cover = coverIn;
})";

constexpr const char* FragmentSource = R"(
flat in vec3 color;
in float across, cover;
out vec4 pixel;
void main() {
    pixel = vec4(color, 1) * clamp(2.0 - 2.0 * abs(across), 0.0, 1.0) * cover;
    if (pixel.a < 0.05)
        discard; // what does not show hides nothing behind it, such as the line of a lump worn away
})";

// Darker and deeper; white turns slate blue.
Vec3 inkFor(Vec3 color) {
    // A colour is pale when even its weakest channel is high: up to 0.72 it is only darkened, from
    // 0.9 it is slate blue alone. A channel of 0.5 becomes 0.5 * 0.54 = 0.27 while a full one
    // keeps 0.72, which deepens the hue.
    const float paleness = glm::smoothstep(0.72f, 0.9f, glm::min(color.r, glm::min(color.g, color.b)));
    return glm::mix(color * (0.36f + 0.36f * color), Vec3(rgb(0x7487a8)), paleness);
}

} // namespace

InkRenderer::InkRenderer() : program_(VertexSource, FragmentSource) {
    // The vertex array remembers the buffer bound while an attribute is described, so both are
    // bound first.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    vertexAttribute(0, 3, sizeof(Corner), offsetof(Corner, position));
    vertexAttribute(1, 3, sizeof(Corner), offsetof(Corner, color));
    vertexAttribute(2, 1, sizeof(Corner), offsetof(Corner, across));
    vertexAttribute(3, 1, sizeof(Corner), offsetof(Corner, cover));
}

void InkRenderer::draw(const std::vector<const MeshRenderer*>& models, const Camera& camera, const Mat4& projection) {
    corners_.clear();
    // Outlines still wanted move back one by one, and the rest go with `before`. A new model
    // starts with a null mesh in its pose, which equals no real pose, so it gets traced.
    auto before = std::exchange(outlines_, {});
    for (const MeshRenderer* model : models) {
        if (model->material.finish == Finish::Flat || model->material.seeThrough())
            continue;
        const Pose pose{model->mesh,
                        model->mesh->changes(),
                        model->object().worldMatrix(),
                        Vec3(model->material.color),
                        camera.object().position(),
                        camera.focalLength,
                        model->material.ink};
        Outline& outline = outlines_[model] = std::move(before[model]);
        if (outline.pose != pose)
            outline = {pose, trace(pose)};
        corners_.insert(corners_.end(), outline.corners.begin(), outline.corners.end());
    }

    // A line in front hides the lines of what lies behind it.
    glDepthMask(GL_TRUE);
    program_.use();
    glUniformMatrix4fv(program_.uniform("projection"), 1, GL_FALSE, glm::value_ptr(projection));
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, std::span(corners_).size_bytes(), corners_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, corners_.size());
}

std::vector<InkRenderer::Corner> InkRenderer::trace(const Pose& pose) {
    const Mat4& toWorld = pose.toWorld;
    const Vec3 eye = pose.eye;
    // One column stands for the whole scale, so models must be scaled evenly.
    const float scale = glm::length(Vec3(toWorld[0]));
    std::vector<ContourPoint> contour;
    traceContour(*pose.mesh, Vec3(glm::inverse(toWorld) * glm::vec4(eye, 1)), contour);

    const auto edgesAt = [&](const ContourPoint& point) {
        const Vec3 middle(toWorld * glm::vec4(point.position, 1));
        const float distance = glm::distance(middle, eye);
        // Growing with distance keeps the width on screen constant: at distance 10, focal length
        // 1000 and ink 1, this is 0.022 world units.
        const float reach = HalfWidth * pose.ink * distance / pose.focalLength;
        const Vec3 outward = glm::normalize(Vec3(toWorld * glm::vec4(point.normal, 0))) * reach;
        // The stroke must come as far toward the eye as the surface bulges under its inner half, and no further:
        // whatever lies over the surface closer than that, a sleeve over an arm, must still hide it.
        const float sunk = point.sunk * scale;
        // A ball of radius r rises about sqrt(2 * r * d) at d inside its outline: radius 1 and
        // reach 0.02 give 0.2. The cap keeps large, gently curved surfaces from pulling the stroke
        // far forward.
        const float bulge = glm::min(glm::sqrt(2 * point.bend * scale * reach) + sunk, 0.4f);
        const Vec3 ink = inkFor(point.color * pose.color);
        return std::pair<Corner, Corner>{
            {glm::mix(middle - outward, eye, bulge / distance), ink, -1, point.cover},
            {glm::mix(middle + outward, eye, glm::min(sunk, bulge) / distance), ink, 1, point.cover}};
    };
    std::vector<Corner> corners;
    // Points come in pairs, the two ends of a piece of contour. Its four corners make two
    // triangles that share the side from outerFrom to innerTo.
    for (size_t i = 0; i < contour.size(); i += 2) {
        const auto [innerFrom, outerFrom] = edgesAt(contour[i]);
        const auto [innerTo, outerTo] = edgesAt(contour[i + 1]);
        corners.insert(corners.end(), {innerFrom, outerFrom, innerTo, innerTo, outerFrom, outerTo});
    }
    return corners;
}

} // namespace plombix
