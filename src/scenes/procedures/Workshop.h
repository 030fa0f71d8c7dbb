#pragma once

#include "scenes/pieces/Hints.h"

namespace plombix {

// A tool as it lies on the tray. Those with a tip are drawn with it to the left.
struct WorkshopTool {
    std::string sprite;
    float angle = -32;
    float heldAngle = -25;                // in the replacement workshop; the crown's tools do not turn in the hand
    Rect trigger{{-145, -40}, {-25, 40}}; // reaches back toward the finger, which a child puts on the target itself
};

// A close-up that covers the treatment room: a framed view under a lamp, with room for a tray below it.
struct Workshop {
    static constexpr Vec2 ViewCentre{0, 70}; // the view is 700 x 760
    static constexpr Vec2 TrayCentre{0, -490};
    static constexpr Vec2 TraySize{640, 250};

    enum class Entry { Drops, Grows }; // by a position tween or a scale tween on the body

    Workshop(Object& parent, const std::string& name, Entry entry);

    // Fills the view with the inside of the mouth and that gum.
    Object& mouthCloseUp(const std::string& gumSprite);

    // Whenever the tool lies ready it pulses, and a hand shows the way to the target of that name or tag.
    void showTurn(Object& tool, const std::string& target);

    Object& root; // made hidden; takes every hit meant for the room
    Object& body; // comes in when the root is shown; the whole workshop fades as it leaves
    Object& view;
};

// Its first child is its hidden held picture, and its trigger is switched off.
Object& layTool(Object& parent, const std::string& name, Vec2 at, const WorkshopTool& look);

// One puff of sparkles for each `play`.
Particles& sparkleBurst(Object& parent, Vec2 at, Vec2 area = Vec2(90));

enum class Mood { Sad, Happy };

// A blinking face for a tooth about 330 wide.
Object& toothFace(Object& parent, Vec2 at, Mood mood);

} // namespace plombix
