#pragma once

#include "engine/Engine.h"
#include "engine/space/Camera.h"

namespace plombix {

// Lifts and lowers a tool with the finger, on a plane through the tool that faces the camera.
class HeightDrag {
public:
    void begin(const Object& tool, const Camera& camera);
    void follow(Object& tool, const Camera& camera, float lowest, float highest) const;

private:
    Plane objPlane;
    Vec3 m0{0}; // from the finger's place on the plane to the tool
};

} // namespace plombix
