#pragma once

#include "scenes/pieces/Widgets.h"

namespace plombix {

// What the menus' popups and buttons have in common.

inline const Color LockedTint = rgb(0xc6c4da);

// Gives a button the little bounce that its script plays when it is tapped.
Ref<Animator> tapClip(Object& button);

// Runs one after the other, for a button with two bindings.
Action both(Action first, Action second);

// The line at the top of a screen, just under the banner.
void heading(Object& parent, const std::string& text);

// Always in the bottom left corner.
Button& backButton(Object& parent, const std::string& icon, Action onClick);

Object& hiddenPopup(Object& parent, const std::string& name);

// A popup that asks in a picture, and is answered with a cross or a tick.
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
