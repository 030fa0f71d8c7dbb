/*
 * Gives each picture file and each lettering a slot with its texture. A file is decoded on a
 * thread of its own, while its upload waits for the first call of texture, which belongs on the
 * thread with the GL context. Each lookup stamps the slot with the current frame, and endFrame
 * destroys stale slots, so references must not be kept past it.
 */
#include "engine/host/TextureCache.h"

#include "engine/host/SolidParts.h"

#include <malloc.h>

#include <algorithm>

namespace plombix {

Texture& TextureCache::Slot::texture() {
    if (!texture_) {
        // The future can be read only once; the filled texture_ guards that. Text slots arrive
        // with theirs already filled.
        auto [picture, solid] = picture_.get();
        if (!picture)
            reportDamaged(*file_);
        texture_.emplace(picture.value_or(Bitmap(glm::ivec2(1)))); // a clear texel draws nothing
        solid_ = std::move(solid);
    }
    return *texture_;
}

const std::vector<Rect>& TextureCache::Slot::solid() {
    texture();
    return solid_;
}

TextureCache::TextureCache() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
    // Left to itself, the GNU allocator keeps every decoding thread's picture buffers for good.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

TextureCache::Slot& TextureCache::slotFor(Sprite sprite, bool shrunk) {
    Slot& full = slotFor(sprite.info()->file);
    return shrunk ? slotFor(sprite.info()->smallFile) : full;
}

TextureCache::Slot& TextureCache::slotFor(const std::filesystem::path& file) {
    // The key is the path's address, so equal paths stored in two places decode twice.
    const auto [entry, isNew] = sprites_.try_emplace(&file);
    Slot& slot = entry->second;
    if (isNew) {
        slot.file_ = &file;
        slot.picture_ = std::async(std::launch::async, [&file, largestSide = largestSide_] {
            std::optional<Bitmap> picture = Bitmap::tryLoad(file, largestSide);
            std::vector<Rect> solid = picture ? solidParts(*picture) : std::vector<Rect>();
            return std::pair(std::move(picture), std::move(solid));
        });
    }
    slot.lastUse_ = frame_;
    return slot;
}

TextureCache::Slot& TextureCache::slotFor(const Lettering& lettering) {
    auto entry = std::ranges::find(texts_, lettering, &std::pair<Lettering, Slot>::first);
    if (entry == texts_.end()) {
        entry = texts_.emplace(texts_.end(), lettering, Slot());
        entry->second.texture_.emplace(typesetter_.set(lettering));
    }
    entry->second.lastUse_ = frame_;
    return entry->second;
}

void TextureCache::endFrame(bool sceneChanged) {
    constexpr uint64_t TextLifeFrames = 30; // counters and typed messages leave many behind
    constexpr uint64_t SpriteLifeFrames = 600;
    const auto unusedFor = [&](uint64_t frames) {
        // With 30 frames, a slot last used in frame 100 goes in frame 131. After a scene change,
        // only those used in this very frame stay.
        return [=, this](const auto& entry) { return entry.second.lastUse_ + (sceneChanged ? 0 : frames) < frame_; };
    };
    std::erase_if(texts_, unusedFor(TextLifeFrames));
    std::erase_if(sprites_, unusedFor(SpriteLifeFrames));
    ++frame_;
}

} // namespace plombix
