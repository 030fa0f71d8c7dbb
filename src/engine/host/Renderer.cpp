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
    const Rect view = app.screen().view();
    openView(app, 1);
    for (int layer = 0; layer < count; ++layer)
        sprites_.rectangle({Mat4(1), view, Color(1, 1, 1, 0.5f)}, picture, view, picture.info()->inked);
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

// Whatever lies outside the view keeps the colour of the frame.
void Renderer::openView(App& app, int multiplier) {
    const Color frame = rgb(0x3d2c54);
    const Screen& screen = app.screen();
    const float scale = screen.pixelsPerUnit() * multiplier;
    const glm::ivec2 size(glm::round(screen.view().size() * scale));
    const glm::ivec2 corner = (glm::ivec2(screen.pixels) * multiplier - size) / 2;
    glViewport(corner.x, corner.y, size.x, size.y);
    glClearColor(frame.r, frame.g, frame.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    sprites_.begin(screen.view(), scale);
}

} // namespace plombix
