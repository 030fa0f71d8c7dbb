#pragma once

#include "engine/host/Renderer.h"
#include "engine/host/Window.h"

#include <functional>

namespace plombix {

// Draws the running game with the real renderer, in a window that needs no display.
class Eye {
public:
    Eye();

    Bitmap look();
    void save(const std::filesystem::path& png);

    // Milliseconds, waiting for the GPU.
    double timeDrawing();
    double timePlainLayer(); // one blended picture over the whole window

private:
    Window window_;
    Renderer renderer_;
};

double millisecondsFor(const std::function<void()>& work);

} // namespace plombix
