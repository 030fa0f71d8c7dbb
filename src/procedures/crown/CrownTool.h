#pragma once

#include "engine/Engine.h"

namespace plombix {

// A tool of the crown workshop that leaves the finger at its target and works there.
class CrownTool : public Script {
protected:
    explicit CrownTool(std::string targetName) : targetName_(std::move(targetName)) {}

    virtual void beginWork() = 0; // by now it is a child of the target, whose hint is gone

private:
    void onContactEnter(Collider& other) final;

    std::string targetName_;
};

} // namespace plombix
