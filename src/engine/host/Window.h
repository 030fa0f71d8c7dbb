#pragma once

#include "engine/Screen.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace plombix {

// A window with a current GLES 3 context. Throws an EngineError when there is no display or no GL.
class Window {
public:
    static Window onDesktop(const std::string& title, bool fullscreen);
    static Window offscreen(Vec2 pixels);

    // Never larger than the device can draw.
    Screen screen() const;
    // Takes the window's size afresh, since SDL does not always know it: true when it has changed.
    bool remeasure();
    // Shrinks the window back to what the device can draw, if it was made larger.
    void keepDrawable();
    // False while the window is larger than the device can draw, before it has shrunk back: a driver that was asked
    // to draw into it could run out of memory.
    bool drawable() const;
    Vec2 pixelsPerPoint() const; // mouse positions come in points, which are larger on a dense screen
    void setIcon(const struct Bitmap& icon);
    void present();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    struct Size {
        glm::ivec2 points{0}, pixels{0};
        bool operator==(const Size&) const = default;
    };

    Window(const std::string& title, Vec2 size, unsigned flags, bool offscreen);
    Size measured() const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    glm::ivec2 largest_{0}; // pixels
    Size size_;             // as last measured
};

} // namespace plombix
