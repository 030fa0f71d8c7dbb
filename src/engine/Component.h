#pragma once

#include "engine/Clock.h"
#include "engine/Ref.h"

namespace plombix {

class Object;

// One ability of an object. It wakes when its object is first active, and runs while it is enabled and the object is
// active. One attached to a live object wakes a little later in the frame, so its fields can be set first.
class Component : public Tracked {
public:
    Object& object() const { return *object_; }
    const Clock& clock() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool running() const { return running_; }

    // Takes this component off its object: it stops at once and is freed at the end of the frame.
    void remove();

    // Runs a callback of this component; whatever it throws is logged under the component's name.
    template <class Callback> void guarded(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            report(error);
        }
    }

protected:
    virtual void onCreate() {} // once, on waking, enabled or not
    virtual void onEnable() {} // each time it starts running
    virtual void onStart() {}  // once, before its first frame
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void animate() {}  // each frame, after the routines
    virtual void dropWork() {} // the object was deactivated, or the component removed

private:
    friend class Object;
    friend class Stage;

    void refresh();
    void report(const std::exception& error) const;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool running_ = false;
    bool removed_ = false;
};

} // namespace plombix
