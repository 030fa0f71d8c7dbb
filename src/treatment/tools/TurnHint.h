#pragma once

#include "engine/Engine.h"

namespace plombix {

// Shows a child what to do next: the tool that is due glows, and while no finger is down a hand carries it to a target.
class TurnHint : public Script {
public:
    Ref<Object> tool;
    std::string targetTag;           // while no collider with this tag or name is on, the hand just taps the tool
    std::function<bool()> condition; // without one the tool is due while it pulses
    Ref<Object> glow;
    Ref<Object> hand;

    bool due() const;
    Collider* target() const;

private:
    void onLateFrame() override;
    void poseHand(float time);

    float idle_ = 0;
    Vec2 destination_{0};
};

} // namespace plombix
