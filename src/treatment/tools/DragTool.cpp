/*
 * Finds the tool's parts once at creation and supplies the turn, drag and release steps that tools
 * combine.
 */
#include "treatment/tools/DragTool.h"

namespace plombix {

void DragTool::onCreate() {
    _gameplayMainManager = GameplayMainManager::Instance();
    imgOfTool = object().find<Image>();
    _boxCollider2D = get<Collider>();
    _tweenScaleOfTool = get<ScaleTween>();
}

void DragTool::takeTurn() {
    canMove = true;
    pulse(true);
}

Routine DragTool::reset() {
    co_await seconds(0.7f);
    takeHits(true);
}

void DragTool::followFinger(Vec2 shift) {
    // A position tween left running would pull the tool off the finger; tweens on other channels
    // go on.
    tween(object()).stop(Channel::Position);
    object().setPosition(pointer().position() + shift);
}

void DragTool::resetWithSideTools() {
    _gameplayMainManager->disableSideToolRaycasts();
    start(resetBoth());
}

Routine DragTool::resetBoth() {
    // The side tools wake only after the 0.7 s of `reset`, when the tool itself takes hits again.
    co_await reset();
    _gameplayMainManager->enableSideToolRaycasts();
}

} // namespace plombix
