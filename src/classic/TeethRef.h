#pragma once

#include "engine/Engine.h"
#include "engine/space/Mesh.h"

namespace plombix {

// What belongs to one of the twelve tooth positions.
class TeethRef : public Component {
public:
    int teethPos = 0;
    Ref<Particles> particle; // plays when the tooth is finished
    SharedMesh fineMesh;     // dearer to draw, so the tooth wears it only when dirt must come off in small flakes
    Ref<Object> plier;
    Ref<Object> hole;
    Ref<Object> braces;
    Ref<Object> bracesIndicate;
};

inline TeethRef& toothAbove(const Object& part) {
    return part.parent()->get<TeethRef>();
}

} // namespace plombix
