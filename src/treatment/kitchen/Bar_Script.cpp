#include "treatment/kitchen/Bar_Script.h"

namespace plombix {

void Bar_Script::onStart() {
    Shelf_Objects = findTagged("ShelfObjects");
    start(BarSlider(), "BarSlider");

    showIcon(*honey_bar, 0);
    honey_stick->get<Collider>().setEnabled(true);
    honey_bowl->get<Image>().setFade(0);
    for (const float x : {-150.f, 150.f}) {
        Object& vegetable = drawVegetable();
        showIcon(vegetable.child(0), x);
        vegetable.get<Collider>().setEnabled(true);
        vegetable.child(0).get<Image>().setFade(0); // with the icon gone, this is its picture in the bowl
    }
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

void Bar_Script::showIcon(Object& icon, float x) {
    icon.setParent(object());
    icon.setLocalPosition({x, 0});
    icon.get<Image>().setEnabled(true);
}

} // namespace plombix
