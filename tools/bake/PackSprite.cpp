// pack_sprite IN.png OUT
// Cuts a rendered picture to its ink, premultiplies it, and writes OUT.png, a copy a third as wide as OUT.small.png,
// and OUT.frame: the canvas size in screen units, the inked part of the canvas, and whether the picture is opaque.

#include "engine/Assets.h"
#include "engine/host/Bitmap.h"

#include <fstream>
#include <iostream>

using namespace plombix;

namespace {

// With a clear pixel all round where the canvas has room, so that edges stay smooth when the sprite is turned.
Rect inkedPixels(const Bitmap& picture) {
    Rect ink{Vec2(picture.size), Vec2(0)};
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x)
            if (picture.at(x, y).a > 0)
                ink = ink.including(Vec2(x - 1, y - 1)).including(Vec2(x + 2, y + 2));
    return ink.empty() ? Rect{{0, 0}, {1, 1}} : ink.within({Vec2(0), Vec2(picture.size)});
}

// A canvas of odd size ends in the middle of its last pixel, which is then only half covered.
bool isOpaque(const Bitmap& picture, glm::ivec2 wholePixels) {
    for (int y = 0; y < wholePixels.y; ++y)
        for (int x = 0; x < wholePixels.x; ++x)
            if (picture.at(x, y).a < 255)
                return false;
    return true;
}

Bitmap premultipliedPart(const Bitmap& picture, const Rect& part) {
    const glm::ivec2 corner(part.min);
    Bitmap result{glm::ivec2(part.size())};
    for (int y = 0; y < result.size.y; ++y)
        for (int x = 0; x < result.size.x; ++x) {
            const Color pixel(picture.at(corner.x + x, corner.y + y));
            result.at(x, y) = Bitmap::Pixel(Color(Vec3(pixel) * pixel.a / 255.f, pixel.a) + 0.5f);
        }
    return result;
}

// Each pixel is the mean of those that it stands for.
Bitmap shrunk(const Bitmap& picture, int factor) {
    Bitmap result(glm::max(picture.size / factor, 1));
    for (int row = 0; row < result.size.y; ++row)
        for (int column = 0; column < result.size.x; ++column) {
            const glm::ivec2 from = glm::ivec2(column, row) * picture.size / result.size;
            const glm::ivec2 to = glm::ivec2(column + 1, row + 1) * picture.size / result.size;
            glm::ivec4 sum(0);
            for (int y = from.y; y < to.y; ++y)
                for (int x = from.x; x < to.x; ++x)
                    sum += glm::ivec4(picture.at(x, y));
            result.at(column, row) =
                Bitmap::Pixel(Color(sum) / static_cast<float>((to.x - from.x) * (to.y - from.y)) + 0.5f);
        }
    return result;
}

void pack(const std::string& source, const std::string& target) {
    const Bitmap picture = Bitmap::load(source);
    const Vec2 size = glm::floor(Vec2(picture.size) / ArtScale);
    const Vec2 wholePixels = glm::floor(size * ArtScale);
    const bool opaque = isOpaque(picture, glm::ivec2(wholePixels));
    const Rect part = opaque ? Rect{Vec2(0), wholePixels} : inkedPixels(picture);
    const Vec2 canvas = opaque ? wholePixels : size * ArtScale;
    const Bitmap packed = premultipliedPart(picture, part);
    packed.save(target + ".png");
    shrunk(packed, 3).save(target + ".small.png");
    std::ofstream(target + ".frame") << size.x << ' ' << size.y << ' ' << part.min.x / canvas.x << ' '
                                     << 1 - part.max.y / canvas.y << ' ' << part.max.x / canvas.x << ' '
                                     << 1 - part.min.y / canvas.y << ' ' << opaque << '\n';
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3)
            throw std::runtime_error("usage: pack_sprite IN.png OUT");
        pack(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
