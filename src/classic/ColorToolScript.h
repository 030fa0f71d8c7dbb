#pragma once

#include "classic/PointingTool.h"
#include "engine/space/TextureCamera.h"

namespace plombix {

// The paint brush. Where it points on a tooth, it puts the cursor of that tooth's paint scene.
class ColorToolScript : public PointingTool {
public:
    std::vector<Ref<Object>> brushCursor; // by tooth position
    Ref<TextureCamera> RT_Cam;

    void FinalizeTeeth(int referenceTeeth);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onWorkBegins() override;
    void onWorkEnds() override;
    bool paint();
    Routine fadingTeeth(Ref<Object> overlay);
};

} // namespace plombix
