#pragma once

#include "classic/Event.h"
#include "engine/Engine.h"

namespace plombix {

// Counts the painted cells of one tooth, which is finished when more than half of them are.
class GridMaskCounter : public Script {
public:
    static constexpr int CellsAcross = 18;

    using OnTeethComplete = Event<int>; // with the tooth's position
    static inline OnTeethComplete onTeethComplete;

    int GridRef = 0; // the tooth's position
    int count = 0;

private:
    void onFrame() override;

    bool calledOnce = false;
};

} // namespace plombix
