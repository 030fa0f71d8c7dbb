#pragma once

#include "procedures/replacement/TeethReplacement_ToolDrag.h"

namespace plombix {

// What the replacement workshop's working tools have in common.
class ReplacementTool : public Script {
protected:
    virtual bool isTarget(const Object& touched) const = 0;
    virtual void workOn(Collider& target) = 0; // by now it has left the finger, and the target's hint is gone

    TeethReplacement_ToolDrag& drag() const { return get<TeethReplacement_ToolDrag>(); }
    Image& heldPicture() const { return childObj->get<Image>(); }
    void showRestingSprite() { heldPicture().setSprite(oldSprite); }
    void sitOn(Collider& target, Vec2 place);

private:
    void onStart() final;
    void onContactEnter(Collider& other) final;

    Ref<Object> childObj;
    Sprite oldSprite;
};

} // namespace plombix
