#pragma once

#include "engine/Engine.h"

namespace plombix {

// What belongs to one of the twelve tooth positions.
class TeethRef : public Component {
public:
    int teethPos = 0;
    Ref<Particles> particle; // plays when the tooth is finished
    Ref<Object> plier;
    Ref<Object> hole;
    Ref<Object> braces;
    Ref<Object> bracesIndicate;
};

inline TeethRef& toothAbove(const Object& part) {
    return part.parent()->get<TeethRef>();
}

} // namespace plombix
