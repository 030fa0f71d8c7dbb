/*
 * Checks the germ count on each frame; at three it clears the laser's tag, sends it back and
 * disables itself, so this happens once.
 */
#include "procedures/replacement/TeethReplacement_Laser1.h"

#include "procedures/replacement/TeethReplacement_ToolDrag.h"
#include "procedures/replacement/TeethReplacement_Tools_Manager_Script.h"

namespace plombix {

void TeethReplacement_Laser1::onFrame() {
    if (replacementSequencer().germs < 3)
        return;
    object().tag = Untagged;
    get<TeethReplacement_ToolDrag>().MoveBack();
    setEnabled(false);
}

} // namespace plombix
