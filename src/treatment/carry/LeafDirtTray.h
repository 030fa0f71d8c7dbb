#pragma once

#include "treatment/carry/TweezerTray.h"

namespace plombix {

class LeafDirtTray : public TweezerTray {
    void onStart() override { get<Collider>().offset.y = 0; }
};

} // namespace plombix
