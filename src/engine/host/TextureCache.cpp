#include "engine/host/TextureCache.h"

#include "engine/host/SolidParts.h"

#include <algorithm>

namespace plombix {

Texture& TextureCache::Slot::texture() {
    if (!texture_) {
        auto [picture, solid] = picture_.get();
        texture_.emplace(picture);
        solid_ = std::move(solid);
    }
    return *texture_;
}

const std::vector<Rect>& TextureCache::Slot::solid() {
    texture();
    return solid_;
}

TextureCache::Slot& TextureCache::slotFor(Sprite sprite) {
    const auto [entry, isNew] = sprites_.try_emplace(sprite.info());
    Slot& slot = entry->second;
    if (isNew)
        slot.picture_ = std::async(std::launch::async, [file = sprite.info()->file] {
            Bitmap picture = Bitmap::load(file);
            std::vector<Rect> solid = solidParts(picture);
            return std::pair(std::move(picture), std::move(solid));
        });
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
    constexpr uint64_t TextLifeFrames = 30;
    texts_.remove_if([&](const auto& entry) { return entry.second.lastUse_ + TextLifeFrames < frame_; });
    if (sceneChanged)
        std::erase_if(sprites_, [&](const auto& entry) { return entry.second.lastUse_ != frame_; });
    ++frame_;
}

} // namespace plombix
