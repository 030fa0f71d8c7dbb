#include "engine/Pointer.h"

#include "engine/Graphic.h"

#include <algorithm>

namespace plombix {

namespace {

constexpr float DragThreshold = 10;

Object* boundAncestor(const Graphic* hit) {
    Object* object = hit ? &hit->object() : nullptr;
    while (object && std::ranges::none_of(object->all<PointerTarget>(), &Component::running))
        object = object->parent();
    return object;
}

} // namespace

Object* Pointer::targetAt(Vec2 point) const {
    return boundAncestor(hitTest_(point));
}

void Pointer::dispatch() {
    wentDown_ = false;
    movement_ = Vec2(0);
    for (const Touch& touch : std::exchange(queued_, {})) {
        if (touch.kind == Touch::Down && !held_)
            goDown(touch.point);
        else if (held_)
            goTo(touch.point);
        if (touch.kind == Touch::Up && held_)
            goUp(true);
    }
    offerStrayPress();
}

void Pointer::letGo() {
    queued_.clear();
    if (held_)
        goUp(false);
}

void Pointer::goDown(Vec2 point) {
    position_ = pressPoint_ = point;
    held_ = wentDown_ = true;
    pressed_ = targetAt(point);
    stray_ = !pressed_;
    send(PointerEvent::Down);
}

// A finger held since it pressed where nothing took it goes to a draggable thing that comes to take presses there, as
// if it pressed that thing now: a child who presses a tool a moment before it listens again, and drags on, gets it. A
// button never does, since a held finger must not click what turns up under it.
void Pointer::offerStrayPress() {
    if (!held_ || !stray_)
        return;
    Object* target = targetAt(pressPoint_);
    if (!target || !std::ranges::all_of(target->all<PointerTarget>(), [](const PointerTarget* each) {
            return !each->running() || each->takesStrayPress();
        }))
        return;
    stray_ = false;
    pressed_ = target;
    send(PointerEvent::Down);
    if (dragging_) {
        send(PointerEvent::BeginDrag);
        send(PointerEvent::Drag);
    } else
        pressPoint_ = position_;
}

void Pointer::goTo(Vec2 point) {
    if (point == position_)
        return;
    movement_ += point - std::exchange(position_, point);
    if (!dragging_ && glm::distance(point, pressPoint_) >= DragThreshold) {
        dragging_ = true;
        send(PointerEvent::BeginDrag);
    }
    if (dragging_)
        send(PointerEvent::Drag);
}

void Pointer::goUp(bool mayClick) {
    const bool clicks = mayClick && (!dragging_ || targetAt(position_) == pressed_.get());
    held_ = false;
    send(PointerEvent::Up);
    if (clicks)
        send(PointerEvent::Click);
    if (dragging_)
        send(PointerEvent::EndDrag);
    dragging_ = stray_ = false;
    pressed_ = {};
}

void Pointer::send(PointerEvent event) {
    if (pressed_)
        for (PointerTarget* target : pressed_->all<PointerTarget>())
            if (target->running())
                target->handle(event);
}

} // namespace plombix
