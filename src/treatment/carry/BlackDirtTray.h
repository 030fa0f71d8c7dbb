/*
 * A dish whose one picture Dirt shows when the pliers unload.
 */
#pragma once

#include "treatment/carry/DirtTray.h"

namespace plombix {

class BlackDirtTray : public DirtTray {
public:
    Ref<Object> dirt;

    void Dirt() { dirt->setActive(true); }
};

} // namespace plombix
