/*
 * Drives one run of the game, a frame at a time, over two stages: the game and the phone's own
 * system above it. A frame settles suspension first, then runs the stages that are awake, passes
 * the pointer's input on, changes the scene and saves preferences. The free functions at the end
 * reach the running App through one global pointer, and app() throws when there is none.
 */
#include "engine/App.h"

#include "engine/PerRun.h"
#include "engine/Scenery.h"

#include <utility>

namespace plombix {

namespace {

App* current = nullptr;

AppSettings withTheFolderLocked(AppSettings settings) {
    // A lock handed over by the host is kept. settings_ is initialised before preferences_, so the
    // folder is locked before the preferences use it.
    if (!settings.folderLock)
        settings.folderLock.emplace(settings.dataFolder);
    return settings;
}

} // namespace

App::Presence::Presence(App& app) {
    // Throws before anything is touched, so a second App leaves the running one and its per-run
    // state intact.
    if (current)
        throw EngineError("the game is already running");
    current = &app;
    for (const auto& reset : perRunResets())
        reset();
}

App::Presence::~Presence() {
    current = nullptr;
}

App::App(AppSettings settings, std::vector<SceneEntry> scenes)
    : settings_(withTheFolderLocked(std::move(settings))), preferences_(settings_.dataFolder), random_(settings_.seed),
      keys_(settings_.developmentKeys), pointer_([this](Vec2 point) { return hitTest(point); }),
      scenes_(game_, std::move(scenes)) {}

// Members go in reverse order, so both stages are destroyed while the services and preferences
// still exist.
App::~App() = default;

void App::frame() {
    applySuspension();
    keys_.beginFrame();
    // A stage that stands still only has its real time advanced. The casts to void give both
    // branches the same type.
    focused_ ? system_.beginFrame() : void(system_.clock.realNow += FrameTime);
    gameSuspended_ ? void(game_.clock.realNow += FrameTime) : game_.beginFrame();
    focused_ ? pointer_.dispatch() : pointer_.letGo();
    if (focused_)
        system_.finishFrame();
    if (!gameSuspended_) {
        game_.finishFrame();
        // Changing the scene after finishFrame lets the old scene complete its frame.
        changeScene();
    }
    preferences_.commit();
    // Clearing the flag gives one compaction per request, after the commit.
    if (std::exchange(compactionDue_, false))
        preferences_.compact();
    speaker().update();
}

void App::applySuspension() {
    // Acts only on a change, so losing focus while already covered does nothing more.
    if (gameSuspended_ == suspended())
        return;
    gameSuspended_ = suspended();
    if (gameSuspended_) {
        pointer_.letGo();
        compactionDue_ = true;
    }
    speaker().setSuspended(gameSuspended_);
    game_.tellFocus(!gameSuspended_);
}

void App::changeScene() {
    const int loads = scenes_.loadCount();
    try {
        scenes_.change();
        // The load count tells whether a scene was really loaded; |= keeps a request made by a
        // suspension.
        compactionDue_ |= scenes_.loadCount() != loads;
    } catch (const std::exception& error) {
        logError("scene \"", scenes_.currentName(), "\": ", error.what());
        // A scene that failed to build ends the run.
        failed_ = quitting_ = true;
    }
}

void App::passIdleTime(double seconds) {
    // Only real time moves on, so game time does not jump after a break.
    game_.clock.realNow += seconds;
    system_.clock.realNow += seconds;
}

void App::draw(Painter& painter) const {
    // The system is drawn last and so on top; hitTest asks it first for the same reason.
    for (const Stage* stage : {&game_, &system_})
        Scenery(*stage, settings_.screen.view()).draw(painter);
}

Graphic* App::hitTest(Vec2 point) const {
    const Rect view = settings_.screen.view();
    Graphic* hit = Scenery(system_, view).topmostAt(point);
    // While suspended, the game cannot be hit, but the system still can.
    return hit || gameSuspended_ ? hit : Scenery(game_, view).topmostAt(point);
}

App& app() {
    if (!current)
        throw EngineError("the game is not running");
    return *current;
}

Scenes& scenes() {
    return app().scenes();
}

Preferences& preferences() {
    return app().preferences();
}

const Pointer& pointer() {
    return app().pointer();
}

const Keys& keys() {
    return app().keys();
}

const Screen& screen() {
    return app().screen();
}

void setTimeScale(float scale) {
    // Scales the game's clock only; the system stage keeps its pace.
    app().game().clock.scale = scale;
}

int randomInt(int low, int high) {
    return app().random().range(low, high);
}

Object* findObject(std::string_view name) {
    return app().game().root().search([&](Object& object) { return object.active() && object.name == name; });
}

std::vector<Object*> findTagged(std::string_view tag) {
    std::vector<Object*> found;
    app().game().root().forEach([&](Object& object) {
        if (object.active() && object.tag == tag)
            found.push_back(&object);
    });
    return found;
}

} // namespace plombix
