#pragma once

#include "classic/PointingTool.h"

namespace plombix {

// The grinder: takes the lumps off a corner tooth, one triangle a frame. It stings, but never loses the level.
class ShapeToolScript : public PointingTool {
    void onFrame() override;
    void onDisable() override;
    void onWorkBegins() override;
    bool grind();

    bool mainSoundPlayedOnce = false;
};

} // namespace plombix
