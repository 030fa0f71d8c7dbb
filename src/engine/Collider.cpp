/*
 * Finds which boxes overlap and tells the scripts on both objects when a contact begins, lasts or
 * ends. A collider that starts running adds a side with a fresh spell to its stage's contacts;
 * step drops the sides that are no longer live, compares the present overlaps with those of the
 * step before, and calls the scripts. Sides are compared by spell alone, so a collider switched
 * off and on again between steps gets an exit for the old contact and an enter for a new one.
 */
#include "engine/Collider.h"

#include "engine/Script.h"
#include "engine/Stage.h"

#include <algorithm>

namespace plombix {

namespace {

using Corners = Collider::Corners;

// The axis need not have length one, since both boxes are measured along the same one.
std::pair<float, float> shadowOn(Vec2 axis, const Corners& box) {
    return std::minmax({dot(axis, box[0]), dot(axis, box[1]), dot(axis, box[2]), dot(axis, box[3])});
}

// A box scaled to nothing has edges of no length, which separate it from everything.
bool edgeSeparates(const Corners& box, const Corners& other) {
    // Two edges are enough, as the other two run parallel to them.
    return std::ranges::any_of(std::array{box[1] - box[0], box[3] - box[0]}, [&](Vec2 edge) {
        const Vec2 normal{-edge.y, edge.x};
        const auto [low, high] = shadowOn(normal, box);
        const auto [otherLow, otherHigh] = shadowOn(normal, other);
        // Boxes that merely touch are apart: shadows from 0 to 2 and from 2 to 5 do not overlap.
        return high <= otherLow || otherHigh <= low;
    });
}

} // namespace

Corners Collider::corners() const {
    const Mat4 toWorld = object().worldMatrix();
    const Rect box = Rect::around(offset, size);
    return {transformed(toWorld, box.min), transformed(toWorld, {box.max.x, box.min.y}), transformed(toWorld, box.max),
            transformed(toWorld, {box.min.x, box.max.y})};
}

void Collider::onEnable() {
    Contacts& contacts = object().stage().contacts;
    // Counts from 1, so the 0 of a collider that has never run matches no side. A new spell also
    // ends the life of any older side of this collider.
    spell_ = ++contacts.spells_;
    contacts.sides_.push_back({*this, spell_});
}

void Collider::onDestroy() {
    object().stage().contacts.takeLeaveOf(*this);
}

// By the next step there would be nothing left to tell the other side about.
void Contacts::takeLeaveOf(const Collider& doomed) const {
    const auto leaves = [&](const Side& one, const Side& other) {
        return one.collider.get() == &doomed && other.live();
    };
    for (const Pair& pair : touching_)
        if (leaves(pair.first, pair.second) || leaves(pair.second, pair.first))
            tell(pair, &Script::onContactExit);
}

void Contacts::step() {
    std::erase_if(sides_, [](const Side& side) { return !side.live(); });
    const std::vector<Pair> now = overlaps();
    const std::vector<Pair> before = std::exchange(touching_, {});
    for (const Pair& pair : before)
        if (std::ranges::find(now, pair) == now.end())
            tell(pair, &Script::onContactExit);
    for (const Pair& pair : now) {
        const bool known = std::ranges::find(before, pair) != before.end();
        // An earlier contact of this step may have switched either side off.
        const bool live = pair.first.live() && pair.second.live();
        // A known pair is kept even if a side has just been switched off, so that the next step
        // misses it among the overlaps and sends its exit. A new pair in that state is dropped,
        // since its enter was never told.
        if (known || live)
            touching_.push_back(pair);
        if (live)
            tell(pair, known ? &Script::onContactStay : &Script::onContactEnter);
    }
}

std::vector<Contacts::Pair> Contacts::overlaps() const {
    const auto passive = [](const Side& side) { return side.collider->passive; };
    if (std::ranges::all_of(sides_, passive))
        return {};
    std::vector<Corners> boxes;
    std::vector<Rect> upright; // around each box: most pairs lie far apart, and this tells so cheaply
    for (const Side& side : sides_) {
        const Corners& box = boxes.emplace_back(side.collider->corners());
        upright.push_back(Rect{box[0], box[0]}.including(box[1]).including(box[2]).including(box[3]));
    }
    std::vector<Pair> pairs;
    // Pairs are equal only with their sides in the same order. Sides are added at the end and
    // erased without reordering, so the lower index first gives the same pair in each step.
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b)
            if (!upright[a].within(upright[b]).empty() && !(passive(sides_[a]) && passive(sides_[b])) &&
                !edgeSeparates(boxes[a], boxes[b]) && !edgeSeparates(boxes[b], boxes[a]))
                pairs.emplace_back(sides_[a], sides_[b]);
    return pairs;
}

void Contacts::tell(const Pair& pair, void (Script::*event)(Collider&)) {
    Collider* first = pair.first.collider.get();
    Collider* second = pair.second.collider.get();
    if (!first || !second)
        return;
    // Each script has its own guard, so an exception logged for one does not keep the rest from
    // hearing.
    for (auto [listener, other] : {std::pair(first, second), std::pair(second, first)})
        for (Script* script : listener->object().all<Script>())
            script->guarded([&, other = other] { (script->*event)(*other); });
}

} // namespace plombix
