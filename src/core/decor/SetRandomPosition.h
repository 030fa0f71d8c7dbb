#pragma once

#include "engine/Engine.h"

namespace plombix {

struct ObjectSetup {
    Ref<Object> objectToSet;
    std::vector<Ref<Object>> positions;
};

// Puts several objects on one randomly chosen set of their anchors.
class SetRandomPosition : public Script {
public:
    int rangeMin = 0;
    int rangeMax = 0; // included
    int newPositionIndex = 0;
    std::vector<ObjectSetup> objects;

    void SetRandomPositionMethod();

private:
    void onStart() override { SetRandomPositionMethod(); }
};

} // namespace plombix
