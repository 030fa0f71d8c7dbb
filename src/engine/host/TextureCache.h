#pragma once

#include "engine/host/Gl.h"
#include "engine/host/Typesetter.h"

#include <future>
#include <list>
#include <map>
#include <optional>

namespace plombix {

// The textures of sprites and texts, made when they are first drawn.
class TextureCache {
public:
    // Decoding goes on beside the caller, so the pictures of a new scene load side by side.
    class Slot {
    public:
        Texture& texture();               // waits for the picture if need be
        const std::vector<Rect>& solid(); // its `solidParts`; waits likewise

    private:
        friend class TextureCache;

        std::future<std::pair<Bitmap, std::vector<Rect>>> picture_;
        std::vector<Rect> solid_;
        std::optional<Texture> texture_;
        uint64_t lastUse_ = 0;
    };

    Slot& slotFor(Sprite sprite);
    Slot& slotFor(const Lettering& lettering);

    // Texts go a while after their last use; sprites go when a new scene has been drawn without them.
    void endFrame(bool sceneChanged);

private:
    Typesetter typesetter_;
    std::map<const Sprite::Info*, Slot> sprites_;
    std::list<std::pair<Lettering, Slot>> texts_;
    uint64_t frame_ = 0;
};

} // namespace plombix
