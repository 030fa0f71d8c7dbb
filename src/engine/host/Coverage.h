#pragma once

#include "engine/Painter.h"

#include <cstdint>

namespace plombix {

// Which parts of the view are hidden behind something opaque, in coarse cells. It errs on the side of showing.
class Coverage {
public:
    // The cells' edges fall between pixels, so that a picture which is cut along them shows no seam.
    Coverage(const Rect& view, float pixelsPerUnit);

    void cover(std::span<const Corner> convex);

    // Boxes that do not overlap and hold all of that box that is not covered.
    std::vector<Rect> openParts(const Rect& box) const;

private:
    using Row = uint64_t; // a bit for each cell, from the left
    static constexpr int Columns = 63;

    static Row run(int from, int to) { return from < to ? (Row{1} << to) - (Row{1} << from) : 0; }
    Vec2 cornerOf(int column, int row) const { return view_.min + Vec2(column, row) * cell_; }
    std::pair<glm::ivec2, glm::ivec2> cellsTouching(const Rect& box) const;

    Rect view_;
    float cell_;
    std::vector<Row> covered_; // from the bottom
};

Rect boundsOf(std::span<const Corner> convex);

} // namespace plombix
