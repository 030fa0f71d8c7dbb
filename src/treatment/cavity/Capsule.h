#pragma once

#include "treatment/cavity/Remedy.h"

namespace plombix {

// Fills the cavity, once both germs are gone.
class Capsule : public Remedy {
public:
    int count = 0; // germs killed
    Ref<Object> teethFillingAnimGO;

    void ObjectBeginDrag();
    void ObjectDrag();

    bool mayHandle() const { return canMove && count > 1; }

private:
    void onStart() override;
    void onContactEnter(Collider& other) override;
    Routine MedicineDropAnimE();
};

} // namespace plombix
