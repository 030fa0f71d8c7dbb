#pragma once

#include "engine/Engine.h"

namespace plombix {

// Plays an expression there and back for as long as it is shown.
class CharacterExpressionAnim : public Script {
public:
    std::vector<Sprite> spriteOfExpression;

private:
    void onEnable() override;
    Routine AnimationE();
    Routine show(Sprite frame);

    Ref<Image> imgOfExpression;
};

} // namespace plombix
