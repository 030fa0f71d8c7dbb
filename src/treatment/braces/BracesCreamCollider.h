#pragma once

#include "treatment/braces/ToothTarget.h"

namespace plombix {

// Where the cream goes on one tooth.
class BracesCreamCollider : public ToothTarget {
public:
    Ref<Object> creamImageGO; // scaled to nothing until then

private:
    void onContactEnter(Collider& other) override;
    Routine CreamAnimE();
};

} // namespace plombix
