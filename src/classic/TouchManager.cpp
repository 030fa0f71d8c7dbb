/*
 * Lifts the current tool with the pointer: a press begins the drag, and holding on follows it
 * between minUp and maxUp while inBounds allows. The tool is fetched at the start and again
 * whenever the gameplay changes.
 */
#include "classic/TouchManager.h"

#include "classic/GameManager.h"

namespace plombix {

void TouchManager::onEnable() {
    GameManager::onGamePlayChange.add(*this, &TouchManager::GetObject);
}

void TouchManager::onDisable() {
    GameManager::onGamePlayChange.remove(*this);
}

void TouchManager::GetObject() {
    gObj = GameManager::instance->currentTool;
}

void TouchManager::onFrame() {
    if (!gObj)
        return;
    if (pointer().wentDown())
        drag.begin(*gObj, Camera::main());
    else if (pointer().held() && inBounds)
        drag.follow(*gObj, Camera::main(), minUp, maxUp);
}

} // namespace plombix
