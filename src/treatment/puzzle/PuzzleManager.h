#pragma once

#include "engine/Engine.h"

namespace plombix {

// Counts the placed pieces. The eighth wipes the finished picture in, closes the puzzle and brings the third tool bar.
class PuzzleManager : public Script {
public:
    Ref<Object> popUp;
    Ref<Object> filledImageGO;

    void PuzzleComplete();

private:
    void onStart() override { imgOfFilled = filledImageGO->get<Image>(); }
    Routine PuzzleFinishedE();

    Ref<Image> imgOfFilled;
    int count = 0;
};

} // namespace plombix
