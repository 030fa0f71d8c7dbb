#pragma once

#include "engine/host/SpaceRenderer.h"
#include "engine/host/SpriteBatcher.h"

namespace plombix {

class App;
struct WindowFrame;

// Draws the game with the GL context that is current.
class Renderer {
public:
    void draw(App& app);
    Bitmap capture(App& app, int multiplier = 1);

    // Covers the window with that many blended pictures: the yardstick that drawing times are given in.
    void drawPlainLayers(App& app, Sprite picture, int count);

private:
    void draw(App& app, int multiplier);
    Rect openWindow(App& app, int multiplier);
    void openView(App& app, int multiplier);
    void drawFrame(const WindowFrame& frame, const Rect& window, const Rect& view);
    static std::vector<Rect> stripsAround(const Rect& window, const Rect& view);

    TextureCache textures_;
    SpriteBatcher sprites_{textures_};
    SpaceRenderer space_{textures_};
    int lastScene_ = 0;
};

} // namespace plombix
