#pragma once

#include "engine/Engine.h"
#include "engine/space/TriggerProbe.h"

namespace plombix {

// The wand that leaves a bracket on every marked tooth that it touches.
class BracesTrigger : public Script, public TriggerListener {
    void onTriggerEnter(Object& other) override;
};

} // namespace plombix
