#pragma once

#include "engine/App.h"
#include "engine/host/ChangeWatch.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace plombix {

// Runs an App in a window, at the pace of the wall clock.
class Desktop {
public:
    Desktop(const std::string& title, bool fullscreen);

    static std::filesystem::path userDataFolder(const std::string& gameName);

    // Gives the settings this desktop's screen and shell.
    AppSettings equip(AppSettings settings);

    // Shows the first frame, and only then sees to what can wait: the sound and the icon.
    void open(App& app, Sprite icon);

    void run(App& app); // until it quits

private:
    void handle(App& app, const SDL_Event& event);
    void handle(App& app, const SDL_WindowEvent& event);
    void sleepWhileHidden(App& app);
    void show(App& app);
    void fit(App& app); // lays the game out for the window as it stands, shrinking one too large to draw
    Vec2 toUnits(App& app, int x, int y) const;

    Window window_;
    std::future<std::shared_ptr<Speaker>> speaker_; // opened meanwhile: finding a sound device takes a while
    Renderer renderer_;
    ChangeWatch changes_;
    bool stale_ = true; // what the window shows has been lost, or is of another size
    bool focused_ = true;
    bool hidden_ = false;
};

} // namespace plombix
