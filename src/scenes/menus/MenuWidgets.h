#pragma once

#include "menus/popups/PopupParent.h"
#include "scenes/pieces/Popups.h"

namespace plombix {

// What the menus' popups and buttons have in common.

// A light grey: what is locked also lies behind frosted glass, and a darker one would turn it muddy.
inline const Color LockedTint = rgb(0xeeecf6);

// Gives a button the little bounce that its script plays when it is tapped.
Ref<Animator> tapClip(Object& button);

// Runs one after the other, for a button with two bindings.
Action both(Action first, Action second);

// The line at the top of a screen, just under the banner.
void heading(Object& parent, const std::string& text, float left = -220);

// Always in the bottom left corner.
void backButton(Object& parent, const std::string& icon, Action onClick);

// A hidden popup with room for two rows of buttons, which pops in each time it is shown.
PopupParent& poppingPanel(Object& parent, const std::string& name, const std::string& title);

// A popup's body that speaks in a picture, and the places under it for a wide button and a round one.
Object& pictureCard(Object& parent, const std::string& title, const std::string& pictureName);
inline constexpr Vec2 MainAnswer{90, -170};
inline constexpr Vec2 OtherAnswer{-160, -170};

// A picture card that is answered with a cross or a tick.
struct Question {
    Object& body;
    Button& yes;
    Button& no;
};
Question question(Object& parent, const std::string& title, const std::string& pictureName);

// "Leave the game?" The big green button is the one that plays on.
Question quitQuestion(Object& parent);

// A parent for a popup that is parked 1000 units below the centre: it stretches that way out of the tallest window.
Object& longDrop(Object& parent, Object& popup);

} // namespace plombix
