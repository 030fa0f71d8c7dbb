#pragma once

#include "engine/Engine.h"
#include "engine/space/Mesh.h"

namespace plombix {

// What belongs to one of the twelve tooth positions.
class TeethRef : public Component {
public:
    int teethPos = 0;
    Ref<Particles> particle; // plays when the tooth is finished
    SharedMesh fineMesh;     // dearer to draw: worn under dirt, which comes off in small flakes, and by a hole
    Ref<Object> plier;
    Ref<Object> hole;
    Ref<Object> braces;
    Ref<Object> bracesIndicate;
};

inline TeethRef& toothAbove(const Object& part) {
    return part.parent()->get<TeethRef>();
}

} // namespace plombix
