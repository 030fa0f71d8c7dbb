/*
 * Draws the models that the main camera sees, in passes whose order matters. Opaque coats go first
 * and write depth, blended ones follow and only test it, then worn solids add their depth without
 * colour, and last the ink outlines are drawn against the result. The passes hand GL state on to
 * each other: blending stays on from the see-through coat through to the ink. Textures come from
 * the shared cache or from live pictures, and geometry from the mesh cache.
 */
#include "engine/host/SpaceRenderer.h"

#include "engine/space/Camera.h"
#include "engine/space/Light.h"
#include "engine/space/MeshRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <initializer_list>
#include <string_view>

namespace plombix {

namespace {

// Without a GPU every pixel costs, so the light is worked out for the vertices. An overlay is a copy of its host's
// surface, and both programs must put it at the very same depth, so that the later of the two wins whatever the depth
// buffer's format.
constexpr const char* VertexSource = R"(
invariant gl_Position;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normalIn;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec3 colorIn;
layout(location = 4) in float coverIn;
uniform mat4 toWorld, projection;
uniform vec3 eye, toLight, halfway, shade, tint;
uniform vec2 finish; // lit, glossy
uniform vec4 toTexel;
out vec3 color;
out vec2 texel;
out float cover;
void main() {
    vec4 world = toWorld * vec4(position, 1);
    vec3 normal = normalize(mat3(toWorld) * normalIn);
    float facing = dot(normal, toLight);
    float edge = 1.0 - abs(dot(normal, normalize(eye - world.xyz)));
    vec3 light = mix(shade, vec3(1), smoothstep(0.15, 0.8, facing)) * (0.92 + 0.12 * facing + 0.13 * edge * edge);
    float highlight = 0.45 * finish.y * smoothstep(0.88, 1.0, dot(normal, halfway));
    gl_Position = projection * world;
    color = mix(colorIn * tint * mix(vec3(1), light, finish.x), vec3(1.1), highlight);
    texel = uv * toTexel.xy + toTexel.zw;
    cover = coverIn;
})";

// A sprite is clear beyond the part that its texture holds.
constexpr const char* TexturePaint = "texture(picture, texel, -0.8) * float(texel == clamp(texel, -0.005, 1.005))";

// What every picture of a model is given.
constexpr const char* FragmentInputs = R"(
uniform sampler2D picture;
uniform float alpha;
in vec3 color;
in vec2 texel;
in float cover;
out vec4 pixel;
)";

// Joins the parts behind the common inputs, so a part may use picture, alpha, color, texel and
// cover without declaring them.
std::string fragmentSource(std::initializer_list<std::string_view> parts) {
    std::string source = FragmentInputs;
    for (const std::string_view part : parts)
        source.append(part);
    return source;
}

// `paint` is a GLSL expression for a vec4. Alpha and cover scale the colour too, which makes the
// result premultiplied: a half-covered white pixel is (0.5, 0.5, 0.5, 0.5).
std::string paintingSource(std::string_view paint) {
    return fragmentSource({"void main() { pixel = vec4(color, 1) * alpha * cover * ", paint, "; }"});
}

// A spreading material: solid where it has reached, with a damp shade along the front where it still flows.
constexpr const char* SpreadingMain = R"(
void main() {
    float behindFront = texture(picture, texel, -0.8).a + alpha - 1.0;
    if (alpha < 1.0 && behindFront < 0.0) discard;
    float damp = alpha < 1.0 ? mix(0.8, 1.0, smoothstep(0.0, 0.2, behindFront)) : 1.0;
    pixel = vec4(color * damp, 1) * cover;
})";

// Where a worn solid is still mostly there, it hides the outlines behind it.
constexpr const char* WornDepthSource = R"(
in float cover;
void main() {
    if (cover < 0.75) discard;
})";

// Solid by its material but partly wiped away, so it is blended like glass and yet should hide
// outlines.
bool wornSolid(const MeshRenderer& model) {
    return model.mesh->wiped() && !model.material.seeThrough();
}

// Keeps the order of the listing, which matters for overlays at equal depth. The camera must have
// a subject, as it is dereferenced for each model that is not fully clear.
std::vector<const MeshRenderer*> seenBy(const Camera& camera) {
    std::vector<const MeshRenderer*> models;
    for (const MeshRenderer* model : MeshRenderer::listed())
        if (model->material.color.a > 0 && model->object().isWithin(*camera.subject))
            models.push_back(model);
    return models;
}

} // namespace

// The four programs share one vertex shader, so a mesh drawn by two of them lands at the same
// depth.
SpaceRenderer::SpaceRenderer(TextureCache& textures)
    : textures_(textures), plain_(VertexSource, paintingSource("vec4(1)")),
      textured_(VertexSource, paintingSource(TexturePaint)), spreading_(VertexSource, fragmentSource({SpreadingMain})),
      wornDepth_(VertexSource, WornDepthSource) {}

void SpaceRenderer::draw(const Rect& view) {
    // Comes before the early return, so buffers of dead meshes are freed even while there is no
    // camera.
    meshes_.forgetUnused();
    if (Camera::listed().empty())
        return;
    const Camera& camera = Camera::main();
    const std::vector<const MeshRenderer*> models = seenBy(camera);
    const Mat4 projection = camera.projection(view);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Clearing ignores the viewport and heeds only the scissor, so without this the background
    // would wipe out the frame around the view.
    glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (viewport[0] > 0 || viewport[1] > 0) // there is a frame to keep
        glEnable(GL_SCISSOR_TEST);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    // Uniforms belong to a program, so each one is given the scene's values before any model is
    // drawn. The models' own values follow in drawModel() and fillDepthOfWornSolids().
    for (const Program* program : {&plain_, &textured_, &spreading_, &wornDepth_})
        light(*program, projection, camera);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so an overlay drawn after its host within the same surface replaces it
    // instead of being rejected.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Coat coat : {Plain, Textured, SeeThrough})
        drawCoat(coat, models);
    fillDepthOfWornSolids(models);
    // The ink strokes are flat strips that may face either way, so culling would drop some of
    // them.
    glDisable(GL_CULL_FACE);
    glFlush(); // the device fills the surfaces while their outlines are being traced
    ink_.draw(models, camera, projection);
    // Clearing depth obeys this mask too, so it has to be on before the next frame starts.
    glDepthMask(GL_TRUE);
}

void SpaceRenderer::light(const Program& program, const Mat4& projection, const Camera& camera) const {
    // The light listed last wins. With none, the light shines straight along z and the shade is
    // white, so sides turned away are not tinted.
    const Light* sun = Light::listed().empty() ? nullptr : Light::listed().back();
    const Vec3 toLight = (sun ? sun->object().rotation() : fromEuler(Vec3(0))) * Vec3(0, 0, -1);
    // One halfway vector serves the whole scene, taken from the camera's direction instead of from
    // each vertex to the eye.
    const Vec3 halfway = glm::normalize(toLight + Vec3(0, 0.5f, 0) - camera.forward()); // highlights sit high
    program.use();
    glUniformMatrix4fv(program.uniform("projection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform3fv(program.uniform("eye"), 1, glm::value_ptr(camera.object().position()));
    glUniform3fv(program.uniform("toLight"), 1, glm::value_ptr(toLight));
    glUniform3fv(program.uniform("halfway"), 1, glm::value_ptr(halfway));
    // Not every program uses all of these. A uniform missing from one has location -1, which GL
    // ignores without an error.
    glUniform3fv(program.uniform("shade"), 1, glm::value_ptr(sun ? sun->shade : White));
}

void SpaceRenderer::drawCoat(Coat coat, const std::vector<const MeshRenderer*>& models) {
    // See-through models test depth but do not write it, so they never hide one another, whatever
    // their order in the list.
    coat == SeeThrough ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glDepthMask(coat != SeeThrough);
    for (const MeshRenderer* model : models)
        if (coatOf(*model) == coat)
            drawModel(*model);
}

// Runs after the see-through coat, which left no depth for these models. Writing it earlier would
// let a worn surface hide see-through models behind it. Only depth is written, and only where
// cover is at least 0.75. The depth mask is off again on return.
void SpaceRenderer::fillDepthOfWornSolids(const std::vector<const MeshRenderer*>& models) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    wornDepth_.use();
    for (const MeshRenderer* model : models)
        if (wornSolid(*model)) {
            glUniformMatrix4fv(wornDepth_.uniform("toWorld"), 1, GL_FALSE,
                               glm::value_ptr(model->object().worldMatrix()));
            meshes_.draw(model->mesh);
        }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
}

// Wiping makes even an opaque material blend, as its cover may now lie below 1. Each model falls
// in exactly one coat, so it is painted once.
SpaceRenderer::Coat SpaceRenderer::coatOf(const MeshRenderer& model) {
    if (model.material.seeThrough() || model.mesh->wiped())
        return SeeThrough;
    return model.material.textured() ? Textured : Plain;
}

void SpaceRenderer::drawModel(const MeshRenderer& model) {
    const Material& material = model.material;
    // Chosen by material alone, not by coat: a wiped model keeps its usual program and differs
    // only in blending. Spreading goes before textured because it reads the texture's alpha as the
    // order in which places are reached.
    const Program& program = material.spreads ? spreading_ : material.textured() ? textured_ : plain_;
    program.use();
    // A live picture goes before a texture and fills its whole image, so uv is used unchanged. A
    // sprite's canvas has to be mapped to where its texture holds it.
    if (material.liveTexture) {
        tiles_.pictureOf(*material.liveTexture).bind();
        glUniform4f(program.uniform("toTexel"), 1, 1, 0, 0);
    } else if (material.texture) {
        textures_.slotFor(material.texture, material.farAway).texture().bind();
        glUniform4fv(program.uniform("toTexel"), 1, glm::value_ptr(canvasToTexel(material.texture)));
    }
    glUniformMatrix4fv(program.uniform("toWorld"), 1, GL_FALSE, glm::value_ptr(model.object().worldMatrix()));
    glUniform3fv(program.uniform("tint"), 1, glm::value_ptr(material.color));
    // Opacity in the plain and textured programs, but progress in the spreading one: at 0.4,
    // texels with alpha below 0.6 are discarded, and one with 0.7 lies 0.1 behind the front and is
    // darkened to 0.9.
    glUniform1f(program.uniform("alpha"), material.color.a);
    // The comparisons become 0 or 1: flat gives (0, 0), glossy (1, 1), and any other finish (1,
    // 0), lit without a highlight.
    glUniform2f(program.uniform("finish"), material.finish != Finish::Flat, material.finish == Finish::Glossy);
    meshes_.draw(model.mesh);
}

} // namespace plombix
