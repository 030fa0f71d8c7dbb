#pragma once

#include "treatment/carry/TweezerTray.h"

namespace plombix {

class LeafDirtTray : public TweezerTray {
public:
    Ref<Collider> modifiedOffset; // where it takes the leaves

private:
    void onStart() override { modifiedOffset->offset.y = 0; }
};

} // namespace plombix
