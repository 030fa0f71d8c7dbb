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

        // None when it cannot be read, or is too large for the device.
        std::future<std::pair<std::optional<Bitmap>, std::vector<Rect>>> picture_;
        const std::filesystem::path* file_ = nullptr;
        std::vector<Rect> solid_;
        std::optional<Texture> texture_;
        uint64_t lastUse_ = 0;
    };

    TextureCache();

    // With `shrunk` it is the small copy. The full picture is got ready too: that is often a popup on its way in.
    Slot& slotFor(Sprite sprite, bool shrunk = false);
    Slot& slotFor(const Lettering& lettering);

    // Textures go a while after their last use, or when a new scene has been drawn without them.
    void endFrame(bool sceneChanged);

private:
    Slot& slotFor(const std::filesystem::path& file);

    Typesetter typesetter_;
    GLint largestSide_ = 0; // of a texture on this device: a larger picture is a damaged one
    std::map<const std::filesystem::path*, Slot> sprites_; // by a path in a Sprite::Info, which never moves
    std::list<std::pair<Lettering, Slot>> texts_;
    uint64_t frame_ = 0;
};

} // namespace plombix
