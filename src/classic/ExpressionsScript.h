#pragma once

#include "engine/Engine.h"

namespace plombix {

// The two faces of the patient in the chair.
class ExpressionsScript : public Script {
public:
    static inline Ref<ExpressionsScript> instance;

    Ref<Object> Sad;
    Ref<Object> Happy;

    void SadFace();
    void HappyFace();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace plombix
