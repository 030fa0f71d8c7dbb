#pragma once

#include "engine/Engine.h"

namespace plombix {

// The toothpaste's recipe card: honey, and two vegetables drawn from the shelf. Only these can reach the bowl.
class Bar_Script : public Script {
public:
    Ref<Object> honey_stick;
    Ref<Object> honey_bar;  // its icon on the card
    Ref<Object> honey_bowl; // its picture in the bowl

private:
    void onStart() override;
    Routine BarSlider();
    Object& drawVegetable();
    void askFor(Object& ingredient, Object& icon, Object& heap, float x);

    std::vector<Object*> Shelf_Objects;
};

} // namespace plombix
