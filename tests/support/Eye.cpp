#include "support/Eye.h"

#include "engine/App.h"

#include <chrono>

namespace plombix {

Eye::Eye() : window_(Window::offscreen(screen().pixels)) {}

Bitmap Eye::look() {
    return renderer_.capture(app());
}

void Eye::save(const std::filesystem::path& png) {
    look().save(png);
}

double Eye::timeDrawing() {
    return millisecondsFor([this] {
        renderer_.draw(app());
        glFinish();
    });
}

double Eye::timePlainLayer() {
    constexpr int Layers = 4;
    return millisecondsFor([this] {
               renderer_.drawPlainLayers(app(), sprite("ui/app_icon"), Layers);
               glFinish();
           }) /
           Layers;
}

double millisecondsFor(const std::function<void()>& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

} // namespace plombix
