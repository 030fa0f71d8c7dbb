#pragma once

#include "engine/Math.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

namespace plombix {

// Pixels in memory, top row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y, Pixel(0)) {}

    static Bitmap load(const std::filesystem::path& png);
    // None when it cannot be read, or is wider or taller than `largestSide`, which is then left undecoded.
    static std::optional<Bitmap> tryLoad(const std::filesystem::path& png,
                                         int largestSide = std::numeric_limits<int>::max());
    void save(const std::filesystem::path& png) const;

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

} // namespace plombix
