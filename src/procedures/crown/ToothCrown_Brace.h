#pragma once

#include "procedures/crown/CrownTool.h"

namespace plombix {

// Stays on the tooth, and ends the workshop.
class ToothCrown_Brace : public CrownTool {
public:
    Ref<Particles> finishParticle;

    ToothCrown_Brace() : CrownTool("BraceCollider") {}

private:
    void beginWork() override;
};

} // namespace plombix
