#pragma once

#include "engine/Engine.h"

// The plainest pieces: each adds one child that shows something.
namespace plombix {

namespace palette {
inline const Color Ink = rgb(0x3d2c54);
inline const Color Cream = rgb(0xfff6e0);
inline const Color Blue = rgb(0x46c8f0);
inline const Color Mint = rgb(0x39d0a5);
inline const Color Green = rgb(0x8bd646);
inline const Color Yellow = rgb(0xffd23f);
inline const Color Orange = rgb(0xff9f43);
inline const Color Pink = rgb(0xff7a90);
inline const Color DarkPink = rgb(0xc43d5c);
inline const Color Purple = rgb(0xb58cff);
inline const Color Dusk = rgb(0x241733, 0.6f); // behind a popup
} // namespace palette

// Its object is named after the sprite, unless it is given a name.
Image& picture(Object& parent, const std::string& spriteName, Vec2 at = Vec2(0));
Image& namedPicture(Object& parent, const std::string& name, const std::string& spriteName, Vec2 at = Vec2(0));

// Nine-sliced to any size.
Image& slab(Object& parent, const std::string& spriteName, Vec2 at, Vec2 size, float border);

// A strip stretched over all that any window can show.
Image& backdrop(Object& parent, const std::string& spriteName);

// Covers all that any window can show, and takes every hit meant for what is behind it.
Image& veil(Object& parent, const std::string& name = "Veil", Color color = palette::Dusk);

// Plain reading text, wrapped when it is given a width.
Text& label(Object& parent, const std::string& text, Vec2 at, float size, float wrapWidth = 0);

// White with an outline.
Text& headline(Object& parent, const std::string& text, Vec2 at, float size, Color outline = palette::Ink);

// An unseen place that tools can touch. Its object is named after its tag.
Collider& trigger(Object& parent, const std::string& tag, Vec2 at, Vec2 size);

} // namespace plombix
