#pragma once

#include "engine/Assets.h"
#include "engine/FolderLock.h"
#include "engine/Keys.h"
#include "engine/Pointer.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"
#include "engine/Speaker.h"
#include "engine/Stage.h"

#include <typeindex>

namespace plombix {

class Painter;

// What the game asks of the desktop. Without a window these do nothing.
struct Shell {
    std::function<void(const std::string& url)> openLink = [](const std::string&) {};
    Action rumble = [] {};
    std::function<void(const std::filesystem::path& file, int multiplier)> saveScreenshot = [](auto&&, int) {};
};

// What a window shows beyond the view.
struct WindowFrame {
    Color ground = rgb(0x3d2c54);
    Sprite motif;        // scattered over the ground in rows,
    Vec2 motifStep{300}; // this far apart
    Color edge = Clear;  // a line along each side of the game,
    float edgeWidth = 8; // this wide
};

struct AppSettings {
    std::filesystem::path dataFolder;
    std::optional<FolderLock> folderLock{}; // on the data folder; the App takes it unless its host already has
    uint64_t seed = 1;
    bool developmentKeys = false;
    Screen screen{};
    WindowFrame windowFrame{};
    Shell shell{};
    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
};

// One run of the game, with no device of its own: a host feeds it input, calls `frame` and draws it.
// There is one at a time, and scripts reach it through the short functions below.
class App {
public:
    App(AppSettings settings, std::vector<SceneEntry> scenes);
    ~App();

    void frame();
    void draw(Painter& painter) const;

    // Out of focus the game stands still; so it does while the phone covers it with something of its own.
    void setFocused(bool focused) { focused_ = focused; }
    void setCovered(bool covered) { covered_ = covered; }
    bool suspended() const { return !focused_ || covered_; }
    void passIdleTime(double seconds); // real time in which no frame ran

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }
    bool failed() const { return failed_; } // a scene could not be built

    Stage& game() { return game_; }
    Stage& system() { return system_; } // what the phone itself shows: above the game, and running while it covers it
    Scenes& scenes() { return scenes_; }
    Pointer& pointer() { return pointer_; }
    Keys& keys() { return keys_; }
    Screen& screen() { return settings_.screen; }
    const WindowFrame& windowFrame() const { return settings_.windowFrame; }
    Shell& shell() { return settings_.shell; }
    Speaker& speaker() { return *settings_.speaker; }
    void setSpeaker(std::shared_ptr<Speaker> speaker) { settings_.speaker = std::move(speaker); }
    Preferences& preferences() { return preferences_; }
    Random& random() { return random_; }
    const std::filesystem::path& dataFolder() const { return settings_.dataFolder; }
    std::shared_ptr<void>& serviceSlot(const std::type_info& type) { return services_[type]; }

private:
    // The first member made and the last to go, so that scripts can reach the App while it is taken down.
    struct Presence {
        explicit Presence(App& app);
        ~Presence();
    };

    Graphic* hitTest(Vec2 point) const;
    void applySuspension();
    void changeScene();

    Presence presence_{*this};
    AppSettings settings_;
    Preferences preferences_;
    Random random_;
    Keys keys_;
    Pointer pointer_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
    Scenes scenes_;
    Stage system_;
    Stage game_;
    bool focused_ = true;
    bool covered_ = false;
    bool gameSuspended_ = false;
    bool quitting_ = false;
    bool failed_ = false;
    bool compactionDue_ = false; // after a change of scene and when the game is put away
};

App& app();
Scenes& scenes();
Preferences& preferences();
const Pointer& pointer();
const Keys& keys();
const Screen& screen();
void setTimeScale(float scale);

int randomInt(int low, int high); // `high` is excluded

// The outside services, by the type of their interface.
template <class T> T& provide(std::shared_ptr<T> implementation) {
    app().serviceSlot(typeid(T)) = implementation;
    return *implementation;
}

template <class T> T& service() {
    if (const auto& slot = app().serviceSlot(typeid(T)))
        return *static_cast<T*>(slot.get());
    throw EngineError("no ", className(typeid(T)), " service was provided");
}

// Searches of the game's active objects, in tree order.
Object* findObject(std::string_view name);
std::vector<Object*> findTagged(std::string_view tag);

template <class T> T* findScript() {
    Object* owner = app().game().root().search([](Object& object) { return object.active() && object.find<T>(); });
    return owner ? owner->find<T>() : nullptr;
}

} // namespace plombix
