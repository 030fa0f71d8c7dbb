#pragma once

#include "treatment/carry/DirtTray.h"

namespace plombix {

// A dish with a hidden picture for each of the three things that tweezers bring.
class TweezerTray : public DirtTray {
public:
    Ref<Object> leaf1, leaf2, leaf3;

    void Leaf1() { leaf1->setActive(true); }
    void Leaf2() { leaf2->setActive(true); }
    void Leaf3() { leaf3->setActive(true); }
};

} // namespace plombix
