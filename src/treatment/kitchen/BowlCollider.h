#pragma once

#include "engine/PerRun.h"
#include "treatment/kitchen/BowlStick.h"

namespace plombix {

// The mixing bowl: pours in each ingredient that touches it, and after the third hands over to the stirring stick.
class BowlCollider : public Script {
public:
    static inline PerRun<bool> honeyCollided{false};

    Ref<Object> bar; // the recipe card
    Ref<Object> Honey_Shelf;
    Ref<Object> newParent; // in front of the stick, so that it stirs inside the bowl
    Ref<Object> bowlStickGO;
    bool animation_on = false; // an ingredient is being poured, and all others wait

    BowlCollider() { answers("CanMoveStick", &BowlCollider::CanMoveStick); }

private:
    void onStart() override;
    void onContactEnter(Collider& other) override;
    void acceptVegetable(Object& shelf_object);
    void acceptHoney();
    void pour(Object& item, Vec2 heap);
    void SetBowlImage(Object& picture, Vec2 at);
    void FadeBarObject(const std::string& tag);
    Routine StopParticles(Ref<Object> item);
    void CanMoveStick();

    Ref<RotationTween> tipping;
    Ref<Object> Shelf; // what the poured item goes back under
    Ref<Particles> ObjectParticles;
    Vec2 returnPosition{0};
    int i = 0; // vegetables poured
    int in_bowl = 0;
    Ref<BowlStick> _bowlStick;
};

} // namespace plombix
