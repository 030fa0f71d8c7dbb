#pragma once

#include "procedures/replacement/TeethReplacement_ToolDrag.h"

namespace plombix {

// What the replacement workshop's working tools have in common.
class ReplacementTool : public Script {
protected:
    virtual bool isTarget(const Object& touched) const = 0;
    virtual void workOn(Collider& target) = 0; // by now it has left the finger, and the target's hint is gone

    TeethReplacement_ToolDrag& drag() const { return get<TeethReplacement_ToolDrag>(); }
    Image& heldPicture() const { return object().child(0).get<Image>(); }
    void showRestingSprite() { heldPicture().setSprite(get<Image>().sprite()); }
    void sitOn(Collider& target, Vec2 place);

private:
    void onContactEnter(Collider& other) final;
};

} // namespace plombix
