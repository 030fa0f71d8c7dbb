#pragma once

#include "engine/Object.h"
#include "engine/space/Listed.h"
#include "engine/space/Ray.h"

namespace plombix {

// Looks along its object's z. The picture of the main one fills the window, under the 2D screen.
class Camera : public Listed<Camera> {
public:
    Ref<Object> subject;      // it sees the meshes at and below this object
    float focalLength = 1800; // screen units that one unit measures at a distance of one
    Color background = Black;
    int priority = 0;

    // The running camera of the highest priority. Throws when none runs.
    static const Camera& main();

    Vec3 forward() const { return object().rotation() * Vec3(0, 0, 1); }
    Vec2 toScreen(Vec3 world) const;
    Ray rayThrough(Vec2 screenPoint) const;
    // From the world into the device's cube, which is to show this part of the screen.
    Mat4 projection(const Rect& view) const;
};

} // namespace plombix
