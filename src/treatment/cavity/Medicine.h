#pragma once

#include "treatment/cavity/Capsule.h"

namespace plombix {

// A dropper that bursts over its own germ.
class Medicine : public Remedy {
public:
    Sprite spriteOfPuchuk; // the splash
    Ref<Object> bacteriaGO;
    Ref<Capsule> _capsule;

    void ObjectBeginDrag();
    void ObjectDrag();

private:
    void onContactEnter(Collider& other) override;
    Routine MedicineDropAnimE();
    void stunGerm();
};

} // namespace plombix
