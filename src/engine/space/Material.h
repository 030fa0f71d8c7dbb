#pragma once

#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace plombix {

class TextureCamera;

enum class Finish {
    Flat,  // as it is, without light or outline
    Matte, // lit and outlined
    Glossy // with a highlight too
};

// The outline of characters, which the drawn art makes bolder than that of things.
inline constexpr float BoldInk = 1.6f;

// Colour and texture multiply the mesh's own colours.
struct Material {
    Color color = White;
    Sprite texture{};
    Ref<TextureCamera> liveTexture{}; // what that camera sees, in place of `texture`
    Finish finish = Finish::Matte;
    bool farAway = false; // the texture is seen much smaller than it was drawn, and would glitter
    float ink = 1;        // how bold its outline is, as a share of the usual
    // Its alpha tells how far it has flowed in over the mesh, not how clear it is: it lies solid, in its own colour, on
    // each texel whose texture alpha is at least 1 - alpha, and what it has not reached yet shows fully until it is 1.
    bool spreads = false;

    bool textured() const { return texture || liveTexture; }
    bool seeThrough() const { return !spreads && (color.a < 1 || liveTexture || (texture && !texture.info()->opaque)); }
};

} // namespace plombix
