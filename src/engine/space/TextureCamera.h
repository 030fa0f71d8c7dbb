#pragma once

#include "engine/Assets.h"
#include "engine/space/Listed.h"

namespace plombix {

// A square around its object, in its x and y, that a TextureCamera above it sees.
struct Tile {
    Sprite sprite;
    float size;
};

// Uncovers the masked sprites where its own sprite is not clear.
class SpriteMask : public Listed<SpriteMask>, public Tile {
public:
    SpriteMask(Sprite sprite, float size) : Tile{sprite, size} {}
};

class MaskedSprite : public Listed<MaskedSprite>, public Tile {
public:
    MaskedSprite(Sprite sprite, float size) : Tile{sprite, size} {}
};

// Films the tiles below its object, straight on, into a texture that materials can show.
class TextureCamera : public Listed<TextureCamera> {
public:
    float orthographicSize = 0.5f; // half the side of the square that it sees
};

} // namespace plombix
