#pragma once

#include "engine/Engine.h"
#include "engine/space/TextureCamera.h"

namespace plombix {

// The paint brush. Where it points on a tooth, it puts the cursor of that tooth's paint scene.
class ColorToolScript : public Script {
public:
    Ref<Particles> particle;
    std::vector<Ref<Object>> brushCursor; // by tooth position
    Ref<TextureCamera> RT_Cam;
    Ref<Object> circle;

    void FinalizeTeeth(int referenceTeeth);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onLateFrame() override;
    bool paint();
    Routine fadingTeeth(Ref<Object> overlay);

    bool playParticle = false;
    bool playedOnce = false;
};

} // namespace plombix
