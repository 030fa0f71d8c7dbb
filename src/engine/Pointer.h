#pragma once

#include "engine/Object.h"
#include "engine/PointerTarget.h"

namespace plombix {

class Graphic;

// The one finger; the mouse is that finger too. Positions are in screen units.
class Pointer {
public:
    using HitTest = std::function<Graphic*(Vec2)>;

    explicit Pointer(HitTest hitTest) : hitTest_(std::move(hitTest)) {}

    Vec2 position() const { return position_; } // stays where the finger lifted
    Vec2 movement() const { return movement_; } // in this frame, while held
    bool held() const { return held_; }
    bool wentDown() const { return wentDown_; } // in this frame
    Object* pressed() const { return pressed_.get(); }

    // The object that a press there would go to.
    Object* targetAt(Vec2 point) const;

    // From the host; they take effect in the next frame.
    void press(Vec2 point) { queued_.push_back({Touch::Down, point}); }
    void move(Vec2 point) { queued_.push_back({Touch::Move, point}); }
    void release(Vec2 point) { queued_.push_back({Touch::Up, point}); }

    void dispatch();
    void letGo(); // ends the press without a click, and forgets what is queued

private:
    struct Touch {
        enum Kind { Down, Move, Up } kind;
        Vec2 point;
    };

    void goDown(Vec2 point);
    void offerStrayPress();
    void goTo(Vec2 point);
    void goUp(bool mayClick);
    void send(PointerEvent event);

    HitTest hitTest_;
    std::vector<Touch> queued_;
    Ref<Object> pressed_;
    Vec2 position_{0};
    Vec2 movement_{0};
    Vec2 pressPoint_{0};
    bool held_ = false;
    bool wentDown_ = false;
    bool dragging_ = false;
    bool stray_ = false; // held since a press that went to nothing
};

} // namespace plombix
