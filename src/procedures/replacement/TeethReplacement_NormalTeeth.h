#pragma once

#include "procedures/replacement/ReplacementTool.h"

namespace plombix {

// The new tooth. It stays in the socket, and ends the workshop.
class TeethReplacement_NormalTeeth : public ReplacementTool {
public:
    Vec2 SetPos{0};
    Ref<Particles> finishParticle;

private:
    bool isTarget(const Object& touched) const override { return touched.name == "teethCollider"; }
    void workOn(Collider& target) override;
};

} // namespace plombix
