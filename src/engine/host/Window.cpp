/*
 * Opens an SDL window with an OpenGL ES 3 context, on the desktop or offscreen, and tracks its
 * size in points and in pixels. The size is a snapshot that remeasure renews; screen,
 * pixelsPerPoint and drawable answer from it, so remeasure must follow a change of size. The
 * device's limits are read once the context exists, and keepDrawable shrinks a window that exceeds
 * them.
 */
#include "engine/host/Window.h"

#include "engine/Log.h"
#include "engine/host/Bitmap.h"
#include "engine/host/Gl.h"
#include "engine/host/ServerSize.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

namespace plombix {

namespace {

// Whatever the window's size, every pass must find room on the device.
glm::ivec2 largestDrawable() {
    GLint viewport[2] = {}, renderbuffer = 0, texture = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    return glm::min(glm::ivec2(viewport[0], viewport[1]), glm::ivec2(std::min(renderbuffer, texture)));
}

SDL_Rect centred(Vec2 size) {
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y)};
}

// In points. A window that is to fill the screen is made as large as the screen: with no window manager, nothing
// else would make it so.
SDL_Rect placeOnDesktop(Vec2 size, bool fullscreen) {
    constexpr float ShareOfDesktop = 0.9f; // leaves room for the title bar
    SDL_Rect desktop;
    // If the bounds cannot be read, a fullscreen window is placed like an ordinary one.
    if (fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0)
        return desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return centred(size);
    const Vec2 room = Vec2(desktop.w, desktop.h) * ShareOfDesktop / size;
    // A window of 1920 x 1080 on a usable desktop of 1600 x 900 shrinks by 0.75 to 1440 x 810. The
    // 1 keeps small windows from growing, and one factor for both axes keeps their shape.
    return centred(glm::round(size * std::min({room.x, room.y, 1.f})));
}

} // namespace

Window::Video::Video(bool offscreen) {
    // The override wins even over a driver named in the environment, and must come before the
    // video system starts.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The click that gives the window focus also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw EngineError("no usable display: ", SDL_GetError());
    // Left to itself SDL falls back on a window that nobody can see.
    if (SDL_GetCurrentVideoDriver() == std::string("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so the video system is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw EngineError("no usable display");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window Window::onDesktop(const std::string& title, bool fullscreen) {
    const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return {title, Screen::Reference, flags | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0), false};
}

Window Window::offscreen(Vec2 pixels) {
    return {"", pixels, 0, true};
}

Window::Window(const std::string& title, Vec2 size, unsigned flags, bool offscreen)
    : video_(offscreen), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL applies these attributes when the window and context are created, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Devices differ in their depth buffers; this tries the drawing on another.
    const char* depthBits = SDL_getenv("PLOMBIX_DEPTH_BITS");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits ? std::atoi(depthBits) : 24);
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit tested here.
    const SDL_Rect place = offscreen ? centred(size) : placeOnDesktop(size, flags & SDL_WINDOW_FULLSCREEN);
    window_.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags | SDL_WINDOW_OPENGL));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    // Without a window no context is tried, so this one test covers both failures.
    if (!context_)
        throw EngineError("no usable OpenGL ES 3: ", SDL_GetError());
    // Asks the context that SDL made current when creating it.
    largest_ = largestDrawable();
    remeasure();
    int depth = 0;
    SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
    logDebug("drawing through ", SDL_GetCurrentVideoDriver(), " with a depth buffer of ", depth, " bits");
    SDL_GL_SetSwapInterval(1);
}

Window::Size Window::measured() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.points.x, &size.points.y);
    SDL_GL_GetDrawableSize(window_.get(), &size.pixels.x, &size.pixels.y);
    if (const std::optional<glm::ivec2> onServer = sizeOnTheServer(window_.get()))
        size.points = size.pixels = *onServer; // X counts in pixels
    return size;
}

// True when points or pixels have changed since the last measurement.
bool Window::remeasure() {
    const Size before = std::exchange(size_, measured());
    return size_ != before;
}

Screen Window::screen() const {
    // At least one pixel each way, so that a window of no size still gives a usable screen.
    Screen result{.pixels = Vec2(glm::clamp(size_.pixels, glm::ivec2(1), largest_))};
    // A dpi of 0 stands for a display that does not tell its density.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &result.dpi, nullptr, nullptr) != 0)
        result.dpi = 0;
    return result;
}

Vec2 Window::pixelsPerPoint() const {
    // 2000 pixels over 1000 points give 2; the lower bound of 1 prevents a division by zero.
    return Vec2(glm::max(size_.pixels, 1)) / Vec2(glm::max(size_.points, 1));
}

bool Window::drawable() const {
    return glm::all(glm::lessThanEqual(size_.pixels, largest_));
}

void Window::keepDrawable() {
    if (drawable())
        return;
    // The window is sized in points but limited in pixels: 5000 x 3000 pixels at 2 per point, with
    // a limit of 4096, become 2048 x 1500 points. Rounding down keeps the result within the limit.
    const glm::ivec2 points(glm::floor(Vec2(glm::min(size_.pixels, largest_)) / pixelsPerPoint()));
    logWarning("the window is larger than the device can draw; it shrinks to ", points.x, " x ", points.y);
    SDL_SetWindowSize(window_.get(), points.x, points.y);
    // Takes up the new size at once, since size_ still holds the old one.
    remeasure();
}

void Window::setIcon(const Bitmap& icon) {
    // The surface only borrows the icon's pixels, four bytes each, and SDL takes its own copy for
    // the window, so the surface can go at once and the icon stays with the caller.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(icon.pixels.data()), icon.size.x, icon.size.y, 32,
                                           icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace plombix
