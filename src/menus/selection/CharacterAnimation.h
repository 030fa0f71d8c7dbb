#pragma once

#include "engine/Engine.h"

#include <array>

namespace plombix {

// A patient's greeting, over and over: frames 0 to 6 break into a smile, and 7 to 9 close the eyes.
class CharacterAnimation : public Script {
public:
    std::array<Sprite, 10> spriteCharacter;
    Ref<Image> imgOfThis;

private:
    void onStart() override { start(greet()); }

    Routine greet();
    Routine showFrames(int first, int last);
};

} // namespace plombix
