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
        // Each waits for the picture if need be.
        Texture& texture() { return loaded().full; }
        Texture& smallTexture() { return loaded().small; } // a third as wide; mipmaps would stall a popup as it opens
        const std::vector<Rect>& solid() { return loaded().solid; }

    private:
        friend class TextureCache;

        struct Decoded {
            explicit Decoded(Bitmap picture);

            Bitmap full;
            Bitmap small;
            std::vector<Rect> solid;
        };

        struct Loaded {
            Texture full;
            Texture small;
            std::vector<Rect> solid;
        };

        Loaded& loaded();

        std::future<Decoded> decoding_;
        std::optional<Loaded> loaded_;
        uint64_t lastUse_ = 0;
    };

    TextureCache();

    Slot& slotFor(Sprite sprite);
    Slot& slotFor(const Lettering& lettering);

    // Textures go a while after their last use, or when a new scene has been drawn without them.
    void endFrame(bool sceneChanged);

private:
    Typesetter typesetter_;
    std::map<const Sprite::Info*, Slot> sprites_;
    std::list<std::pair<Lettering, Slot>> texts_;
    uint64_t frame_ = 0;
};

} // namespace plombix
