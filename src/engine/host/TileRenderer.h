#pragma once

#include "engine/host/TextureCache.h"
#include "engine/space/TextureCamera.h"

#include <list>
#include <map>
#include <optional>

namespace plombix {

// Takes the pictures of the texture cameras.
class TileRenderer {
public:
    explicit TileRenderer(TextureCache& textures);

    void film(); // leaves the frame's own target bound, but not its viewport
    Texture& pictureOf(const TextureCamera& camera);

private:
    using Batches = std::map<const Sprite::Info*, std::vector<glm::vec4>>; // the place and texel of each corner
    struct Shot {
        Batches masks, sprites;
        bool operator==(const Shot&) const = default;
    };
    struct Film {
        Ref<const TextureCamera> camera;
        RenderTarget target;
        std::optional<Shot> shown;
    };

    template <class Kind> static Batches seenBy(const TextureCamera& camera);
    Film& filmOf(const TextureCamera& camera);
    void expose(Film& film);
    void draw(const Batches& batches);

    TextureCache& textures_;
    Program program_;
    GlName layout_{glGenVertexArrays, glDeleteVertexArrays};
    GlName buffer_{glGenBuffers, glDeleteBuffers};
    std::list<Film> films_;
};

// Factors (x, y) and offsets (z, w) that take a point of a sprite's canvas to its trimmed texture.
glm::vec4 canvasToTexel(Sprite sprite);

} // namespace plombix
