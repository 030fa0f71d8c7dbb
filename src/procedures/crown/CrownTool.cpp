/*
 * Docks a tool at its named target. Clearing the tag makes later contacts return early and also
 * stops MoveTool from dragging the tool while it works.
 */
#include "procedures/crown/CrownTool.h"

namespace plombix {

void CrownTool::onContactEnter(Collider& other) {
    if (object().tag == Untagged || other.object().name != targetName_)
        return;
    other.setEnabled(false);
    object().tag = Untagged;
    object().setParent(other.object());
    other.object().child(0).setActive(false);
    beginWork();
}

} // namespace plombix
