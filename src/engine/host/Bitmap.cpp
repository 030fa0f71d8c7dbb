#include "engine/host/Bitmap.h"

#include "engine/Log.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>

namespace plombix {

Bitmap Bitmap::load(const std::filesystem::path& png) {
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(png.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, 4), stbi_image_free);
    if (!bytes)
        throw EngineError("cannot read the picture ", png.string());
    const auto* first = reinterpret_cast<const Pixel*>(bytes.get());
    bitmap.pixels.assign(first, first + bitmap.size.x * bitmap.size.y);
    return bitmap;
}

Bitmap Bitmap::shrunk(int factor) const {
    Bitmap result(glm::max(size / factor, 1));
    for (int row = 0; row < result.size.y; ++row)
        for (int column = 0; column < result.size.x; ++column) {
            const glm::ivec2 from = glm::ivec2(column, row) * size / result.size;
            const glm::ivec2 to = glm::ivec2(column + 1, row + 1) * size / result.size;
            glm::ivec4 sum(0);
            for (int y = from.y; y < to.y; ++y)
                for (int x = from.x; x < to.x; ++x)
                    sum += glm::ivec4(at(x, y));
            result.at(column, row) = Pixel(Color(sum) / static_cast<float>((to.x - from.x) * (to.y - from.y)) + 0.5f);
        }
    return result;
}

void Bitmap::save(const std::filesystem::path& png) const {
    stbi_write_force_png_filter = 0; // flat art packs as well unfiltered, and is quicker both ways
    if (!stbi_write_png(png.c_str(), size.x, size.y, 4, pixels.data(), 0))
        throw EngineError("cannot write the picture ", png.string());
}

} // namespace plombix
