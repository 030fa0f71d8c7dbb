#pragma once

#include "engine/Engine.h"

namespace plombix {

// A scene's one controller, looked up on first use and again after each change of scene.
template <class T, std::derived_from<Script> Base = Script> class Singleton : public Base {
public:
    static Ref<T> Instance() {
        if (!instance)
            instance = findScript<T>();
        return instance;
    }

private:
    static inline Ref<T> instance;
};

} // namespace plombix
