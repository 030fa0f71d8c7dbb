#pragma once

#include "procedures/crown/CrownTool.h"

namespace plombix {

// Squeezes a blob of glue onto the stump.
class ToothCrown_Glue : public CrownTool {
public:
    Ref<Image> gelUnpressed;
    Ref<Image> gelPressed;
    Ref<Object> glue;

    ToothCrown_Glue() : CrownTool("GlueCollider") {}

private:
    void beginWork() override;
    void squeeze(bool pressed);
    Routine GelAnimation();
};

} // namespace plombix
