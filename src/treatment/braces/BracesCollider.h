#pragma once

#include "treatment/braces/ToothTarget.h"

namespace plombix {

// Where the brace goes on one tooth, which it then pulls straight.
class BracesCollider : public ToothTarget {
public:
    Ref<Object> bracesCreamGO;
    Ref<Object> bracesImageGO; // scaled to nothing until then
    Ref<Object> teethToCorrect;
    Ref<Object> timer;

private:
    void onStart() override { imgOfBracesCream = bracesCreamGO->get<Image>(); }
    void onContactEnter(Collider& other) override;
    Routine BracesAnimE();

    Ref<Image> imgOfBracesCream;
};

} // namespace plombix
