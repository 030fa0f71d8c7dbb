#include "engine/host/Renderer.h"

#include "engine/App.h"

namespace plombix {

void Renderer::draw(App& app) {
    draw(app, 1);
}

Bitmap Renderer::capture(App& app, int multiplier) {
    const RenderTarget target(glm::ivec2(app.screen().pixels) * multiplier);
    target.bind();
    draw(app, multiplier);
    Bitmap picture = target.read();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

void Renderer::drawPlainLayers(App& app, Sprite picture, int count) {
    const Rect window = openWindow(app, 1);
    for (int layer = 0; layer < count; ++layer)
        sprites_.rectangle({Mat4(1), window, Color(1, 1, 1, 0.5f)}, picture, window, picture.info()->inked);
    sprites_.flush();
}

void Renderer::draw(App& app, int multiplier) {
    space_.prepare();
    openView(app, multiplier);
    app.draw(sprites_);
    if (!sprites_.coversView())
        space_.draw(app.screen().view());
    sprites_.flush();
    const int scene = app.scenes().loadCount();
    textures_.endFrame(scene != std::exchange(lastScene_, scene));
}

// Clears the whole window and readies the sprites for all of it, which it gives in units.
Rect Renderer::openWindow(App& app, int multiplier) {
    const WindowFrame& frame = app.windowFrame();
    const float scale = app.screen().pixelsPerUnit() * multiplier;
    const glm::ivec2 window = glm::ivec2(app.screen().pixels) * multiplier;
    glViewport(0, 0, window.x, window.y);
    glClearColor(frame.ground.r, frame.ground.g, frame.ground.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Rect area = Rect::around(Vec2(0), Vec2(window) / scale);
    sprites_.begin(area, scale);
    return area;
}

// Whatever lies outside the view shows the frame.
void Renderer::openView(App& app, int multiplier) {
    const Rect window = openWindow(app, multiplier);
    const Screen& screen = app.screen();
    const float scale = screen.pixelsPerUnit() * multiplier;
    const glm::ivec2 pixels = glm::ivec2(screen.pixels) * multiplier;
    const glm::ivec2 size(glm::round(screen.view().size() * scale));
    const glm::ivec2 corner = (pixels - size) / 2;
    if (size != pixels)
        drawFrame(app.windowFrame(), window, screen.view());
    glViewport(corner.x, corner.y, size.x, size.y);
    sprites_.begin(screen.view(), scale);
}

// Over the ground that the clearing leaves, motifs in rows that line up with the centre, every other row shifted by
// half a step, and a plain line along the edges of the game. The motifs are opaque and few, so the frame costs
// little more than the clearing.
void Renderer::drawFrame(const WindowFrame& frame, const Rect& window, const Rect& view) {
    const std::vector<Rect> strips = stripsAround(window, view);
    if (frame.motif) {
        const Vec2 step = frame.motifStep;
        const Vec2 reach = frame.motif.size() / 2.f;
        for (const Rect& strip : strips)
            for (float row = glm::floor((strip.min.y - reach.y) / step.y); row * step.y < strip.max.y + reach.y;
                 ++row) {
                const float shift = glm::mod(row, 2.f) * step.x / 2;
                for (float x = glm::floor((strip.min.x - reach.x - shift) / step.x) * step.x + shift;
                     x < strip.max.x + reach.x; x += step.x)
                    sprites_.rectangle({Mat4(1), strip, White}, frame.motif,
                                       Rect::around({x, row * step.y}, frame.motif.size()));
            }
    }
    for (const Rect& strip : strips)
        if (frame.edge.a > 0 && strip.size().y == window.size().y) {
            const float edge = strip.max.x <= view.min.x ? view.min.x : view.max.x;
            const float outer = edge + (edge == view.min.x ? -frame.edgeWidth : frame.edgeWidth);
            sprites_.rectangle({Mat4(1), strip, frame.edge}, Sprite(),
                               {{glm::min(edge, outer), window.min.y}, {glm::max(edge, outer), window.max.y}});
        }
    sprites_.flush();
}

// The parts of the window beside, above and below the view.
std::vector<Rect> Renderer::stripsAround(const Rect& window, const Rect& view) {
    constexpr float LeastWidth = 0.5f; // in units: less than a pixel of any window
    std::vector<Rect> strips;
    for (const Rect& strip :
         {Rect{window.min, {view.min.x, window.max.y}}, Rect{{view.max.x, window.min.y}, window.max},
          Rect{{view.min.x, window.min.y}, {view.max.x, view.min.y}},
          Rect{{view.min.x, view.max.y}, {view.max.x, window.max.y}}})
        if (strip.size().x >= LeastWidth && strip.size().y >= LeastWidth)
            strips.push_back(strip);
    return strips;
}

} // namespace plombix
