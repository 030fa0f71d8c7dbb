#pragma once

#include "engine/Engine.h"

namespace plombix {

// A close-up that covers the treatment room: a framed view under a lamp, with room for a tray below it.
struct Workshop {
    static inline const Vec2 ViewCentre{0, 70}; // the view is 700 x 760
    static inline const Vec2 TrayCentre{0, -490};
    static inline const Vec2 TraySize{560, 250};

    Workshop(Object& parent, const std::string& name);

    // Fills the view with the inside of the mouth and that gum.
    Object& mouthCloseUp(const std::string& gumSprite);

    // Whenever the tool lies ready it pulses, and a hand shows the way to the target of that name or tag.
    void showTurn(Object& tool, const std::string& target);

    Object& root; // made hidden; takes every hit meant for the room
    Object& body; // drops in when the root is shown; the whole workshop fades as it slides away
    Object& view;
};

// One puff of sparkles for each `play`.
Particles& sparkleBurst(Object& parent, Vec2 at, Vec2 area = Vec2(90));

enum class Mood { Sad, Happy };

// A blinking face for a tooth about 330 wide.
Object& toothFace(Object& parent, Vec2 at, Mood mood);

} // namespace plombix
