#pragma once

#include "engine/host/TextureCache.h"
#include "engine/space/TextureCamera.h"

namespace plombix {

// Takes the pictures of the texture cameras.
class TileRenderer {
public:
    explicit TileRenderer(TextureCache& textures);

    void film(); // leaves the frame's own target bound
    Texture& pictureOf(const TextureCamera& camera);

private:
    RenderTarget& targetOf(const TextureCamera& camera);
    template <class Kind> void drawTiles(const TextureCamera& camera);

    TextureCache& textures_;
    Program program_;
    GlName layout_{glGenVertexArrays, glDeleteVertexArrays};
    GlName buffer_{glGenBuffers, glDeleteBuffers};
    std::list<std::pair<Ref<const TextureCamera>, RenderTarget>> targets_;
};

// Factors (x, y) and offsets (z, w) that take a point of a sprite's canvas to its trimmed texture.
glm::vec4 canvasToTexel(Sprite sprite);

} // namespace plombix
