/*
 * Reads picture files into RGBA pixels and writes them out as PNG, both through stb; load() is
 * tryLoad() with a failure turned into an EngineError.
 */
#include "engine/host/Bitmap.h"

#include "engine/Log.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>

namespace plombix {

Bitmap Bitmap::load(const std::filesystem::path& png) {
    std::optional<Bitmap> bitmap = tryLoad(png);
    if (!bitmap)
        throw EngineError("cannot read the picture ", png.string());
    return std::move(*bitmap);
}

std::optional<Bitmap> Bitmap::tryLoad(const std::filesystem::path& png, int largestSide) {
    Bitmap bitmap;
    // This reads no pixels, so a picture that is too large costs no memory for them.
    if (!stbi_info(png.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr) ||
        std::max(bitmap.size.x, bitmap.size.y) > largestSide)
        return std::nullopt;
    // The 4 has stb expand whatever the file holds to four channels, without which the bytes could
    // not be taken as Pixels below.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(png.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, 4), stbi_image_free);
    if (!bytes)
        return std::nullopt;
    const auto* first = reinterpret_cast<const Pixel*>(bytes.get());
    bitmap.pixels.assign(first, first + bitmap.size.x * bitmap.size.y);
    return bitmap;
}

void Bitmap::save(const std::filesystem::path& png) const {
    stbi_write_force_png_filter = 0; // flat art packs as well unfiltered, and is quicker both ways
    // A stride of 0 means rows without gaps between them.
    if (!stbi_write_png(png.c_str(), size.x, size.y, 4, pixels.data(), 0))
        throw EngineError("cannot write the picture ", png.string());
}

} // namespace plombix
