#pragma once

#include "treatment/braces/TwoTeethTool.h"

namespace plombix {

// Sets a brace on each crooked tooth, and with the second ends the treatment.
class BracesTool : public TwoTeethTool {
public:
    void ObjectBeginDrag();
    void ObjectDrag() override { follow(AboveFinger); }
    void GamePlayEnd() { _gameplayMainManager->GameFinished(); }

private:
    static constexpr Vec2 AboveFinger{0, 15};

    void onContactEnter(Collider& other) override;
    Routine MoveBackE();
};

} // namespace plombix
