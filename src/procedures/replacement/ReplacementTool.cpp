#include "procedures/replacement/ReplacementTool.h"

namespace plombix {

void ReplacementTool::onStart() {
    childObj = object().child(0);
    oldSprite = get<Image>().sprite();
}

// Any press switches the trigger on, even while the tool is at work, so the tag has to decide.
void ReplacementTool::onContactEnter(Collider& other) {
    if (!drag().movable() || !isTarget(other.object()))
        return;
    object().tag = Untagged;
    other.object().child(0).get<Image>().setEnabled(false);
    workOn(other);
}

void ReplacementTool::sitOn(Collider& target, Vec2 place) {
    object().setParent(target.object());
    object().setLocalPosition(place);
}

} // namespace plombix
