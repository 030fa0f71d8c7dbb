/*
 * Puts each ingredient that touches the bowl through one pouring: it is tipped above the bowl
 * while its picture fades in, then sent back to its shelf. The accept methods note where it
 * returns to and mark it as used by its tag. Those fields, like the tilt and the particles, hold
 * one ingredient at a time, so no pouring may begin until animation_on is cleared.
 */
#include "treatment/kitchen/BowlCollider.h"

#include "core/SoundController.h"
#include "treatment/kitchen/MoveObjects_Script.h"

namespace plombix {

namespace {

constexpr int RecipeLength = 3;

bool isVegetable(const Object& item) {
    return item.name == "Tomato_Shelf" || item.name == "Cucumber_shelf" || item.name == "Carrot_Shelf";
}

} // namespace

void BowlCollider::onStart() {
    honeyCollided = false;
    _bowlStick = bowlStickGO->get<BowlStick>();
}

void BowlCollider::onContactEnter(Collider& other) {
    Object& item = other.object();
    if (isVegetable(item)) {
        acceptVegetable(item);
        // The first vegetable lies at x -40, the second at 40.
        pour(item, {i++ == 0 ? -40 : 40, -50});
    } else if (item.name == "Honey_Stick") {
        acceptHoney();
        pour(item, {1, -45});
    }
}

void BowlCollider::acceptVegetable(Object& shelf_object) {
    Shelf = shelf_object.parent();
    returnPosition = shelf_object.get<MoveObjects_Script>().returnPosition;
    shelf_object.tag = Untagged;
}

void BowlCollider::acceptHoney() {
    // The stick is a child of the pot, so it returns to the pot's origin, and the pot is what gets
    // marked as used.
    Shelf = Honey_Shelf;
    returnPosition = Vec2(0);
    Honey_Shelf->tag = Untagged;
    honeyCollided = true;
}

// The item's children are its picture in the bowl and then its crumbs or drops.
void BowlCollider::pour(Object& item, Vec2 heap) {
    animation_on = true;
    item.get<Collider>().setEnabled(false);
    item.setParent(object());
    Object& obj_bowlchild = item.child(0);
    SetBowlImage(obj_bowlchild, heap);
    FadeBarObject(obj_bowlchild.tag);

    tween(item).moveTo({5, 120, 0}, local(0.1f));
    // SetBowlImage has moved the picture out from under the item, so child 0 is now the crumbs or
    // drops.
    ObjectParticles = item.child(0).get<Particles>();
    ObjectParticles->play();
    sound().PlayMedicineSound();
    tipping = item.attach<RotationTween>(10, -10, 0.3f);
    tipping->loop = Loop::PingPong;
    obj_bowlchild.get<Image>().fadeTo(1, 2);

    start(StopParticles(item), "StopParticles");
    // The third picture brings in_bowl to 3, and the two seconds match the length of its pouring.
    if (in_bowl == RecipeLength)
        callLater("CanMoveStick", 2);
}

void BowlCollider::SetBowlImage(Object& picture, Vec2 at) {
    picture.setParent(object());
    picture.setSiblingIndex(0);
    picture.setLocalPosition(at);
    picture.get<Image>().setEnabled(true);
    ++in_bowl;
}

// An icon on the card is matched to the picture in the bowl by their common tag.
void BowlCollider::FadeBarObject(const std::string& tag) {
    for (Object* icon : bar->children())
        if (icon->tag == tag)
            icon->get<Image>().fadeTo(0.5f, 0.2f);
}

Routine BowlCollider::StopParticles(Ref<Object> item) {
    co_await seconds(2);
    ObjectParticles->stop();
    tipping->remove();
    item->setAngle(0);
    co_await seconds(0.5f);
    // The parent is set first, because returnPosition is a place local to the shelf.
    item->setParent(*Shelf);
    tween(item).moveTo(returnPosition, local(0.25f));
    // The honey stick alone is hidden again, once its way back of 0.25 seconds is over.
    if (!isVegetable(*item)) {
        co_await seconds(0.3f);
        item->get<Image>().setEnabled(false);
    }
    animation_on = false;
}

void BowlCollider::CanMoveStick() {
    object().setParent(*newParent);
    _bowlStick->EnableStick();
    _bowlStick->canMove = true;
}

} // namespace plombix
