#include "engine/host/TextureCache.h"

#include "engine/host/SolidParts.h"

#include <malloc.h>

#include <algorithm>

namespace plombix {

TextureCache::Slot::Decoded::Decoded(Bitmap picture)
    : full(std::move(picture)), small(full.shrunk(3)), solid(solidParts(full)) {}

TextureCache::Slot::Loaded& TextureCache::Slot::loaded() {
    if (!loaded_) {
        Decoded decoded = decoding_.get();
        loaded_.emplace(Loaded{Texture(decoded.full), Texture(decoded.small), std::move(decoded.solid)});
    }
    return *loaded_;
}

// Left to itself, the GNU allocator keeps every decoding thread's picture buffers for good.
TextureCache::TextureCache() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

TextureCache::Slot& TextureCache::slotFor(Sprite sprite) {
    const auto [entry, isNew] = sprites_.try_emplace(sprite.info());
    Slot& slot = entry->second;
    if (isNew)
        slot.decoding_ =
            std::async(std::launch::async, [sprite] { return Slot::Decoded(Bitmap::load(sprite.info()->file)); });
    slot.lastUse_ = frame_;
    return slot;
}

TextureCache::Slot& TextureCache::slotFor(const Lettering& lettering) {
    auto entry = std::ranges::find(texts_, lettering, &std::pair<Lettering, Slot>::first);
    if (entry == texts_.end()) {
        entry = texts_.emplace(texts_.end(), lettering, Slot());
        entry->second.decoding_ =
            std::async(std::launch::deferred, [this, lettering] { return Slot::Decoded(typesetter_.set(lettering)); });
    }
    entry->second.lastUse_ = frame_;
    return entry->second;
}

void TextureCache::endFrame(bool sceneChanged) {
    constexpr uint64_t TextLifeFrames = 30; // counters and typed messages leave many behind
    constexpr uint64_t SpriteLifeFrames = 600;
    const auto unusedFor = [&](uint64_t frames) {
        return [=, this](const auto& entry) { return entry.second.lastUse_ + (sceneChanged ? 0 : frames) < frame_; };
    };
    std::erase_if(texts_, unusedFor(TextLifeFrames));
    std::erase_if(sprites_, unusedFor(SpriteLifeFrames));
    ++frame_;
}

} // namespace plombix
