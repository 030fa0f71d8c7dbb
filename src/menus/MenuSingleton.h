#pragma once

#include "engine/Engine.h"

namespace plombix {

// Keeps the first object that carries it for the whole run; later ones remove themselves.
class MenuSingleton : public Script {
public:
    static inline Ref<Object> instance;

private:
    void onStart() override {
        object().keepAcrossScenes();
        if (instance)
            object().destroy();
        else
            instance = object();
    }
};

} // namespace plombix
