#pragma once

#include "engine/Engine.h"

namespace plombix {

// Copies one character's pose onto another.
class AutoCharacterSetup : public Script {
public:
    // Hooks for an editor; there is nothing for them to do.
    void AutoSetupRig() {}
    void AutoSetupTransforms() {}

    // Each part of `source` poses the descendant of `target` that has its name.
    static void AutoSetupTransforms(Object& source, Object& target);
    // The first descendant of that name, depth first.
    static Object* FindChild(Object& parent, const std::string& name);
};

} // namespace plombix
