#pragma once

#include "engine/Engine.h"

namespace plombix {

// Chores for whoever builds the clinic.
class WorkingInEditor : public Script {
public:
    std::vector<Ref<Object>> _gos;

    void changeNameAndTexts();
    void addcoins();
};

} // namespace plombix
