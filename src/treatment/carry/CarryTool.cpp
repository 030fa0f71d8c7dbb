/*
 * Keeps the loaded state and the picture of a carrying tool in step. haveAlreadyLeaf makes onFrame
 * follow the finger without drag events and makes mayPutDown refuse.
 */
#include "treatment/carry/CarryTool.h"

#include "treatment/carry/DirtTray.h"

namespace plombix {

void CarryTool::onFrame() {
    if (canMove && haveAlreadyLeaf)
        followFinger();
}

void CarryTool::grabWithLoad() {
    grab();
    if (haveAlreadyLeaf)
        imgOfTool->setSprite(spriteOfMovableTool2);
}

void CarryTool::pick(Object& item) {
    // unload does not clear this flag; that is left to later steps such as NextTool.
    _gameplayMainManager->toolSelected = true;
    haveAlreadyLeaf = true;
    item.destroy();
    imgOfTool->setSprite(spriteOfMovableTool2);
}

void CarryTool::unload() {
    haveAlreadyLeaf = false;
    imgOfTool->setSprite(spriteOfMovableTool);
}

void CarryTool::slideAway(Object& dish) {
    tween(dish).moveTo(DirtTray::OutOfSight, local(0.5f));
}

} // namespace plombix
