#include "engine/host/SolidParts.h"

#include <array>

namespace plombix {

namespace {

constexpr int Block = 4; // pixels across

// For each block, row by row from the top: how many opaque blocks end there in a column.
using Depths = std::vector<std::vector<int>>;

bool isOpaque(const Bitmap& picture, int column, int row) {
    for (int y = row * Block; y < (row + 1) * Block; ++y)
        for (int x = column * Block; x < (column + 1) * Block; ++x)
            if (picture.at(x, y).a < 255)
                return false;
    return true;
}

Depths depthsOf(const Bitmap& picture) {
    const glm::ivec2 blocks = picture.size / Block;
    Depths depths(blocks.y, std::vector<int>(blocks.x + 1)); // each row ends with a 0
    for (int row = 0; row < blocks.y; ++row)
        for (int column = 0; column < blocks.x; ++column)
            if (isOpaque(picture, column, row))
                depths[row][column] = 1 + (row > 0 ? depths[row - 1][column] : 0);
    return depths;
}

// Visits, in blocks, each opaque box that can grow neither sideways nor upward.
template <class Visit> void forEachBox(const Depths& depths, Visit visit) {
    std::vector<std::pair<int, int>> growing; // where each begins, and its depth
    for (int row = 0; row < std::ssize(depths); ++row)
        for (int column = 0; column < std::ssize(depths[row]); ++column) {
            const int depth = depths[row][column];
            int left = column;
            for (; !growing.empty() && growing.back().second > depth; growing.pop_back()) {
                left = growing.back().first;
                visit(Rect{Vec2(left, row + 1 - growing.back().second), Vec2(column, row + 1)});
            }
            if (depth > (growing.empty() ? 0 : growing.back().second))
                growing.emplace_back(left, depth);
        }
}

} // namespace

std::vector<Rect> solidParts(const Bitmap& picture) {
    constexpr std::array Breadths{0.1f, 0.3f, 0.5f, 0.7f, 0.9f}; // how much a box's width counts against its height
    constexpr float Thinnest = 12;                               // blocks; less would hide next to nothing
    constexpr float Margin = 1.5f; // pixels; filtering blends those at the edge with their neighbours

    std::array<std::pair<float, Rect>, Breadths.size()> best{};
    forEachBox(depthsOf(picture), [&](const Rect& box) {
        if (glm::min(box.size().x, box.size().y) < Thinnest)
            return;
        const Vec2 logSize = glm::log(box.size());
        for (size_t i = 0; i < Breadths.size(); ++i)
            if (const float worth = glm::mix(logSize.y, logSize.x, Breadths[i]); worth > best[i].first)
                best[i] = {worth, box};
    });

    std::vector<Rect> parts;
    for (const auto& [worth, box] : best) {
        const Vec2 from = (box.min * float{Block} + Margin) / Vec2(picture.size);
        const Vec2 to = (box.max * float{Block} - Margin) / Vec2(picture.size);
        if (worth > 0)
            parts.push_back({{from.x, 1 - to.y}, {to.x, 1 - from.y}});
    }
    return parts;
}

} // namespace plombix
