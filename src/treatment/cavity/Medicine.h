#pragma once

#include "treatment/cavity/Capsule.h"

namespace plombix {

// A dropper that bursts over its own germ.
class Medicine : public Remedy {
public:
    Sprite spriteOfPuchuk; // the splash
    Ref<Object> bacteriaGO;
    Ref<Object> capsuleGO;

    void ObjectBeginDrag();
    void ObjectDrag();

private:
    void onStart() override;
    void onContactEnter(Collider& other) override;
    Routine MedicineDropAnimE();
    void stunGerm();

    Ref<Image> imgOfMedicine;
    Ref<Capsule> _capsule;
};

} // namespace plombix
