#pragma once

#include "treatment/braces/ToothTarget.h"

namespace plombix {

// Where the brace goes on one tooth, which it then pulls straight.
class BracesCollider : public ToothTarget {
public:
    Ref<Image> imgOfBracesCream;
    Ref<Object> bracesImageGO; // scaled to nothing until then
    Ref<Object> teethToCorrect;
    Ref<Object> timer;

private:
    void onContactEnter(Collider& other) override;
    Routine BracesAnimE();
};

} // namespace plombix
