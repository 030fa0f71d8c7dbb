#pragma once

#include "classic/ClinicPrefs.h"
#include "engine/Engine.h"

namespace plombix {

// Shows the picture of the teeth design that the player has chosen.
class TeethDesignSprites : public Script {
public:
    std::vector<Ref<Object>> designSprites;

private:
    void onStart() override {
        designSprites.at(storedIndex("TeethDesign", static_cast<int>(designSprites.size())))->setActive(true);
    }
};

} // namespace plombix
