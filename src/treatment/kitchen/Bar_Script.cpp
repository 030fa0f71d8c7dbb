#include "treatment/kitchen/Bar_Script.h"

namespace plombix {

void Bar_Script::onStart() {
    Shelf_Objects = findTagged("ShelfObjects");
    start(BarSlider(), "BarSlider");

    Object& object1 = *honey_stick;
    Object& object2 = drawVegetable();
    Object& object3 = drawVegetable();
    askFor(object1, *honey_bar, *honey_bowl, 0);
    askFor(object2, object2.child(0), object2.child(1), -150);
    askFor(object3, object3.child(0), object3.child(1), 150);
}

Routine Bar_Script::BarSlider() {
    co_await seconds(0.5f);
    tween(object()).moveTo({0, 425, 0}, local(1));
}

// The first on the shelf is the honey, which is never drawn.
Object& Bar_Script::drawVegetable() {
    const int index = randomInt(1, static_cast<int>(Shelf_Objects.size()));
    Object& drawn = *Shelf_Objects.at(index);
    Shelf_Objects.erase(Shelf_Objects.begin() + index);
    return drawn;
}

// Its icon goes onto the card, the bowl can feel it, and its heap is ready to fade in there.
void Bar_Script::askFor(Object& ingredient, Object& icon, Object& heap, float x) {
    icon.setParent(object());
    icon.setLocalPosition({x, 0});
    icon.get<Image>().setEnabled(true);
    ingredient.get<Collider>().setEnabled(true);
    heap.get<Image>().setFade(0);
}

} // namespace plombix
