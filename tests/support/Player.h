#pragma once

#include "engine/Engine.h"
#include "support/Ear.h"
#include "support/TemporaryFolder.h"

namespace plombix {

struct PlayerOptions {
    uint64_t seed = 1;
    Vec2 pixels = Screen::Reference;
    std::filesystem::path dataFolder{}; // a fresh temporary one when empty
    std::vector<SceneEntry> scenes{};   // a test's own scenes instead of the game's
    std::shared_ptr<Speaker> speaker{}; // instead of the player's ear
};

// The real game on a virtual clock, worked through its pointer. Positions are screen units.
// An error that the game logs is thrown from the frame in which it came.
class Player {
public:
    static constexpr float FingerSpeed = 900; // units a second

    // No frame has run yet, so a test can still store preferences and instruct the services.
    explicit Player(PlayerOptions options = {});

    void relaunch(); // quits, and starts again on the same data folder
    void load(const std::string& scene);
    std::string scene() const { return app_->scenes().currentName(); }
    double time() const { return frames_ * double{FrameTime}; } // seconds played, pauses included
    Ear& ear() const { return *ear_; }
    Random& whim() { return whim_; }

    void frame();
    void wait(float seconds);
    bool waitUntil(const std::function<bool()>& holds, float mostSeconds = 30); // false when it never did
    Action afterEachFrame;

    // The finger. Each of the first three runs one frame.
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void glide(Vec2 to, float speed = FingerSpeed);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, float speed = FingerSpeed); // down, glide, a moment's rest, up
    Vec2 finger() const { return finger_; }

    // A point of the screen at which a press would go to that object; none when it is hidden, covered or away.
    std::optional<Vec2> pressPoint(Object& object) const;
    bool canPress(const std::string& name) const;
    void tap(const std::string& name); // throws when no object of that name can be pressed

    void key(Key key);
    void focus(bool focused);

    // By its name or the class of a component; active ones first.
    Object* find(const std::string& name) const;
    Object& object(const std::string& name) const; // throws when there is none

    // Whether something that the object or its children draw lies in the view and is not transparent.
    bool sees(const Object& object) const;
    bool sees(const std::string& name) const;

    // The first script of that class, hidden or not.
    template <class T> T& script() const { return object(className(typeid(T))).template get<T>(); }

private:
    void launch();
    std::optional<Vec2> pressPoint(const std::string& name) const;

    TemporaryFolder temporary_;
    PlayerOptions options_;
    std::shared_ptr<Ear> ear_ = std::make_shared<Ear>();
    std::unique_ptr<App> app_;
    Random whim_;
    Vec2 finger_{0};
    uint64_t frames_ = 0;
};

} // namespace plombix
