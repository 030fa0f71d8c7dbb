#pragma once

#include "engine/Graphic.h"
#include "engine/Object.h"

namespace plombix {

// The graphics of a stage as they stand, from back to front: what is drawn is what takes hits.
class Scenery {
public:
    Scenery(const Stage& stage, const Rect& view);

    void draw(Painter& painter, const Object* onlyBranch = nullptr) const;
    Graphic* topmostAt(Vec2 point) const;

private:
    struct Shown {
        Graphic* graphic;
        Brush brush;
        Layer layer;
        int lift;      // raised objects on its branch
        float opacity; // of its branch: one faded out takes no hits, however its own colour is
    };

    void gather(const Object& object, Brush brush, Layer layer, int lift, float opacity);

    std::vector<Shown> shown_;
};

} // namespace plombix
