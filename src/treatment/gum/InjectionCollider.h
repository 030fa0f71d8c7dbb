#pragma once

#include "engine/Engine.h"

namespace plombix {

// A sore spot that takes one injection.
class InjectionCollider : public Script {
public:
    Ref<Object> hint;

private:
    void onContactEnter(Collider& other) override {
        if (other.object().name == "InjectionTool")
            hint->get<Image>().setEnabled(false);
    }
};

} // namespace plombix
