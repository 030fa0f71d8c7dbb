#include "engine/host/Desktop.h"

#include "engine/host/Mixer.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace plombix {

namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int MostFramesToCatchUp = 5;
constexpr auto FrameLength = std::chrono::duration_cast<WallClock::duration>(Seconds(FrameTime));

void openLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        logWarning("cannot open ", url, ": ", SDL_GetError());
}

// Through the first device that can; most desktops have none.
void rumble() {
    static SDL_Haptic* const device = [] {
        SDL_Haptic* opened = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_HapticOpen(0) : nullptr;
        return opened && SDL_HapticRumbleInit(opened) == 0 ? opened : nullptr;
    }();
    if (device)
        SDL_HapticRumblePlay(device, 0.4f, 60);
}

std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    return event.keysym.sym == SDLK_AC_BACK ? Key::Escape : keyNamed(SDL_GetKeyName(event.keysym.sym));
}

} // namespace

Desktop::Desktop(const std::string& title, bool fullscreen)
    : window_(Window::onDesktop(title, fullscreen)), speaker_(std::async(std::launch::async, Mixer::open)) {}

// Where the desktop keeps each user's data: the folder that XDG_DATA_HOME names by its full path, or else the one in
// the home folder, which the system's list of users knows where HOME is not set. The folder is made, and its failures
// named, when progress is first saved.
std::filesystem::path Desktop::userDataFolder(const std::string& gameName) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / gameName;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || !*home)
        throw EngineError("no home folder is known to keep progress in; name one with --data-dir");
    return std::filesystem::path(home) / ".local/share" / gameName;
}

AppSettings Desktop::equip(AppSettings settings) {
    settings.screen = window_.screen();
    settings.shell = {openLink, rumble, [this](const std::filesystem::path& file, int multiplier) {
                          renderer_.capture(app(), multiplier).save(file);
                      }};
    return settings;
}

void Desktop::open(App& app, Sprite icon) {
    app.frame();
    show(app);
    app.setSpeaker(speaker_.get());
    if (const std::optional<Bitmap> picture = Bitmap::tryLoad(icon.info()->file))
        window_.setIcon(*picture);
    else
        reportDamaged(icon.info()->file);
}

void Desktop::run(App& app) {
    auto nextFrame = WallClock::now();
    while (!app.quitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(app, event);
        sleepWhileHidden(app);
        const auto now = WallClock::now();
        nextFrame = std::max(nextFrame, now - (MostFramesToCatchUp - 1) * FrameLength);
        for (; nextFrame <= now && !app.quitting(); nextFrame += FrameLength)
            app.frame();
        show(app);
        std::this_thread::sleep_until(nextFrame);
    }
}

// Only what has changed, or what the window has lost, is drawn again; and nothing into a window that has yet to
// shrink back to what the device can draw.
void Desktop::show(App& app) {
    if (!changes_.changed(app) && !stale_)
        return;
    fit(app); // the device sizes what it draws into by the window as it stands now, not as SDL last heard
    if (!window_.drawable())
        return;
    stale_ = false;
    renderer_.draw(app);
    window_.present();
}

void Desktop::sleepWhileHidden(App& app) {
    if (!hidden_)
        return;
    app.frame(); // lets the game hear of its pause and save
    const auto hiddenSince = WallClock::now();
    for (SDL_Event event; hidden_ && !app.quitting() && SDL_WaitEvent(&event);)
        handle(app, event);
    app.passIdleTime(Seconds(WallClock::now() - hiddenSince).count());
}

// SDL reports the first finger on a touch screen as the mouse, and further fingers not at all.
void Desktop::handle(App& app, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return app.quit();
    case SDL_WINDOWEVENT: return handle(app, event.window);
    case SDL_MOUSEMOTION: return app.pointer().move(toUnits(app, event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const Vec2 point = toUnits(app, event.button.x, event.button.y); event.button.button == SDL_BUTTON_LEFT)
            event.type == SDL_MOUSEBUTTONDOWN ? app.pointer().press(point) : app.pointer().release(point);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = keyOf(event.key); key && !event.key.repeat)
            event.type == SDL_KEYDOWN ? app.keys().press(*key) : app.keys().release(*key);
        return;
    }
}

void Desktop::fit(App& app) {
    if (!window_.remeasure())
        return;
    window_.keepDrawable();
    app.screen() = window_.screen();
    stale_ = true;
}

// Not every change of size reaches SDL as one, so the window is measured afresh at every event of the window.
void Desktop::handle(App& app, const SDL_WindowEvent& event) {
    fit(app);
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: stale_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: hidden_ = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        hidden_ = false;
        stale_ = true; // not every window system asks again for the picture of a window that comes back
        break;
    }
    app.setFocused(focused_ && !hidden_);
}

Vec2 Desktop::toUnits(App& app, int x, int y) const {
    return app.screen().toUnits(Vec2(x, y) * window_.pixelsPerPoint());
}

} // namespace plombix
