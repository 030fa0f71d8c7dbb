#pragma once

#include "engine/Engine.h"
#include "engine/space/TriggerProbe.h"

namespace plombix {

// The pliers in the hand: when they touch a bad tooth, that tooth's own pliers take over.
class ToolTrigger : public Script, public TriggerListener {
    void onTriggerEnter(Object& other) override;
};

} // namespace plombix
