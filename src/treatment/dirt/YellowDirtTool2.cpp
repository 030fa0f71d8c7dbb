/*
 * Runs a tool that strokes a yellow spot without cleaning it, then breaks: its halves turn apart
 * and fall, and the object is hidden.
 */
#include "treatment/dirt/YellowDirtTool2.h"

namespace plombix {

void YellowDirtTool2::ObjectPointerDown() {
    if (!canMove)
        return;
    lift();
    followFinger();
    object().setScale(1);
}

void YellowDirtTool2::ObjectDrag() {
    if (isBegin && canMove)
        followFinger();
}

void YellowDirtTool2::ObjectPointerUp() {
    if (canMove)
        setDown();
}

void YellowDirtTool2::onContactEnter(Collider& other) {
    if (other.tag() != "YellowDirt" || !canMove)
        return;
    // The partner is locked while this tool works and breaks, and BreakToolE sends it EnableTween
    // at the end.
    myPartner->send("CantIntract");
    sitOn(other.object(), {130, -82});
    start(BreakToolE());
}

Routine YellowDirtTool2::BreakToolE() {
    co_await seconds(0.1f);
    sound().PlayScratchSound();
    // The tool already sits at y -82, so the first 0.2 s brings no movement, and the last stroke
    // leaves it at -102.
    co_await stroke(-82, -102);
    tween(part1).rotateTo(-23, linear(0.5f));
    tween(part2).rotateTo(35, linear(0.5f));
    sound().PlayToolBreakSound();
    co_await seconds(0.7f);
    tween(part1).moveTo({-232, -572, 0}, linear(1));
    tween(part2).moveTo({100, -572, 0}, linear(1));
    co_await seconds(0.8f);
    myPartner->send("EnableTween");
    object().setActive(false);
}

// It never cleans a spot, so it always has work left.
Routine YellowDirtTool2::MoveBackE() {
    co_await seconds(1);
    co_await leaveSpot();
    canMove = true;
}

} // namespace plombix
