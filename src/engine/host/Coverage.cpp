#include "engine/host/Coverage.h"

#include <bit>

namespace plombix {

namespace {

constexpr float Slack = 0.01f; // for rounding errors, in screen units
constexpr float Block = 4;     // pixels across; without a GPU they are shaded a whole block at a time

// From where to where a horizontal line runs inside the polygon; the wrong way round if it misses.
std::pair<float, float> crossing(std::span<const Corner> convex, float y) {
    float left = 1e6f, right = -1e6f;
    for (size_t i = 0; i < convex.size(); ++i) {
        const Vec2 from = convex[i].place, to = convex[(i + 1) % convex.size()].place;
        if ((from.y < y) != (to.y < y)) {
            const float x = glm::mix(from.x, to.x, (y - from.y) / (to.y - from.y));
            left = glm::min(left, x);
            right = glm::max(right, x);
        }
    }
    return {left, right};
}

} // namespace

Rect boundsOf(std::span<const Corner> convex) {
    Rect box{convex[0].place, convex[0].place};
    for (const Corner& corner : convex)
        box = box.including(corner.place);
    return box;
}

Coverage::Coverage(const Rect& view, float pixelsPerUnit)
    : view_(view), cell_(glm::ceil(view.size().x * pixelsPerUnit / Columns / Block) * Block / pixelsPerUnit),
      covered_(static_cast<size_t>(glm::ceil(view.size().y / cell_))) {}

std::pair<glm::ivec2, glm::ivec2> Coverage::cellsTouching(const Rect& box) const {
    const Vec2 count(Columns, covered_.size());
    return {glm::ivec2(glm::clamp(glm::floor((box.min + Slack - view_.min) / cell_), Vec2(0), count)),
            glm::ivec2(glm::clamp(glm::ceil((box.max - Slack - view_.min) / cell_), Vec2(0), count))};
}

void Coverage::cover(std::span<const Corner> convex) {
    if (convex.empty())
        return;
    const auto [first, end] = cellsTouching(boundsOf(convex));
    for (int row = first.y; row < end.y; ++row) {
        const auto [lowLeft, lowRight] = crossing(convex, cornerOf(0, row).y + Slack);
        const auto [highLeft, highRight] = crossing(convex, glm::min(cornerOf(0, row + 1).y, view_.max.y) - Slack);
        const float left = glm::max(lowLeft, highLeft) - Slack, right = glm::min(lowRight, highRight) + Slack;
        if (left >= right)
            continue;
        const int from = static_cast<int>(glm::ceil((left - view_.min.x) / cell_));
        const int to = right >= view_.max.x ? Columns : static_cast<int>((right - view_.min.x) / cell_);
        covered_[row] |= run(glm::max(from, 0), to);
    }
}

// Each open run grows upward for as long as it stays open: a few tall boxes draw faster than many thin ones.
std::vector<Rect> Coverage::openParts(const Rect& box) const {
    const auto [first, end] = cellsTouching(box);
    std::vector<Row> open(covered_.size());
    for (int row = first.y; row < end.y; ++row)
        open[row] = run(first.x, end.x) & ~covered_[row];

    std::vector<Rect> parts;
    for (int bottom = first.y; bottom < end.y; ++bottom)
        while (open[bottom] != 0) {
            const int left = std::countr_zero(open[bottom]);
            const int right = left + std::countr_one(open[bottom] >> left);
            const Row cells = run(left, right);
            int top = bottom;
            while (top < end.y && (open[top] & cells) == cells)
                open[top++] &= ~cells;
            parts.push_back({cornerOf(left, bottom), cornerOf(right, top)});
        }
    return parts;
}

} // namespace plombix
