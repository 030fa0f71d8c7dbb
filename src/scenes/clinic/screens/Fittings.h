#pragma once

#include "classic/LevelManager.h"
#include "classic/OpenCloseTween.h"
#include "classic/UIHandler.h"
#include "scenes/menus/MenuWidgets.h"

// Small things that several of the clinic's screens are made of.
namespace plombix {

inline constexpr std::array DecorationSprites{
    "clinic/decoration/plant",     "clinic/decoration/picture", "clinic/decoration/balloons",
    "clinic/decoration/fish_bowl", "clinic/decoration/teddy",
};

std::string taskSprite(GPType type);
std::string designSprite(int design);
std::string portraitSprite(int patient); // from 1

// For a button whose operation makes no sound of its own.
Action withClick(UIHandler& ui, Action onClick);

// Lets the object pop open and shut. It is made open.
OpenCloseTween& popsOpen(Object& object);

// A closed popup with the children "Overlay" and "popUp"; gives the second, which is the panel.
Object& popup(Object& parent, const std::string& name, Vec2 size, const std::string& title);

// A hidden panel over a veil, which springs up when its parent is shown; gives the panel.
Object& notice(Object& parent, const std::string& name, Vec2 size, const std::string& title);

// The cross on a panel's corner.
void closeButton(Object& panel, Vec2 panelSize, Action onClick);

// A wide button with words on it in place of an icon; gives the words.
Text& caption(Button& button, const std::string& text, float size);

// Words on a purple lozenge, which is their object's parent.
Text& pill(Object& parent, const std::string& text, Vec2 at, float width, float size);

// The same with a coin at its left end.
Text& coinPill(Object& parent, Vec2 at, float width);

// Gives the fill, whose parent is the frame.
Image& progressBar(Object& parent, Vec2 at);

// Turning light behind a prize.
void rays(Object& parent, Vec2 at, float diameter);

} // namespace plombix
