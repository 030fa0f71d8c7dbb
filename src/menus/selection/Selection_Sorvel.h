#pragma once

#include "engine/Engine.h"

namespace plombix {

// Slides a panel between three stops, and greys the arrow that can go no further.
class Selection_Sorvel : public Script {
public:
    static constexpr float Spacing = 700;

    Ref<Object> chair; // the panel
    Ref<Object> leftButton;
    Ref<Object> rightbutn;

    Selection_Sorvel() { answers("enale_ON", &Selection_Sorvel::enale_ON); }

    void OnClick_Left();
    void OnClick_right();
    void enale_ON();

private:
    void slide(float distance, float restFor);

    bool enable = true;
};

} // namespace plombix
