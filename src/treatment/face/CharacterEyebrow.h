#pragma once

#include "engine/Engine.h"

namespace plombix {

// The patient's brows, which the tools that hurt make frown.
class CharacterEyebrow : public Script {
public:
    static inline Ref<CharacterEyebrow> instance;

    Ref<Image> browImage;
    Sprite normalBrow, painBrow;

    void NormalExpression() { browImage->setSprite(normalBrow); }
    void PainExpression() { browImage->setSprite(painBrow); }

private:
    void onCreate() override { instance = this; }
    void onFrame() override;
};

} // namespace plombix
