/*
 * Each late frame asks whether the tool is due, sets the glow, and advances `idle_`, the clock of
 * one showing. The hand's place, size and opacity all follow from that clock, so resetting it is
 * enough to end a showing. A finger held down or a tool no longer due resets it at once.
 */
#include "treatment/tools/TurnHint.h"

#include "treatment/GameplayMainManager.h"

namespace plombix {

namespace {

// Seconds of one showing: a rest, the press, the way to the target, and fading out.
constexpr float Appears = 0.8f;
constexpr float SetsOff = 1.3f;
constexpr float Arrives = 2.2f;
constexpr float Gone = 2.7f;

// Some tools have their origin at the end of the handle.
Vec2 middleOf(const Object& tool) {
    const Image* image = tool.find<Image>();
    return transformed(tool.worldMatrix(), image ? image->bounds().centre() : Vec2(0));
}

} // namespace

bool TurnHint::due() const {
    if (!tool || !tool->active() || GameplayMainManager::Instance()->sideToolCollide)
        return false;
    // A given condition replaces the pulse test altogether, so a tool can be due without pulsing.
    return condition ? condition() : tool->get<ScaleTween>().running();
}

Collider* TurnHint::target() const {
    Object* found = scenes().current().search([this](Object& each) {
        if (!each.active() || (each.tag != targetTag && each.name != targetTag))
            return false;
        const Collider* collider = each.find<Collider>();
        return collider && collider->running();
    });
    return found ? &found->get<Collider>() : nullptr;
}

void TurnHint::onLateFrame() {
    if (!tool || !glow)
        return object().destroy();
    const bool isDue = due();
    // The glow comes up gradually but goes out at once.
    glow->opacity = isDue ? moveToward(glow->opacity, 1, 4 * FrameTime) : 0;
    if (isDue)
        glow->setPosition(middleOf(*tool));

    // Past `Gone` the clock falls to 0 and the next showing begins, again with 0.8 s of rest.
    idle_ = isDue && !pointer().held() && idle_ < Gone ? idle_ + clock().delta : 0;
    // Read before `setActive` below, so the goal is chosen once a showing and the hand does not
    // swerve if the targets change on its way.
    const bool appearing = idle_ > Appears && !hand->activeSelf();
    if (appearing) {
        const Collider* goal = target();
        destination_ = goal ? goal->centre() : middleOf(*tool);
    }
    if (hand->setActive(idle_ > Appears).activeSelf())
        poseHand(idle_);
}

void TurnHint::poseHand(float time) {
    // Runs from 0 at 2.4 s to 1 at 2.7 s, and undoes both the press and the opacity.
    const float leaving = glm::smoothstep(Arrives + 0.2f, Gone, time);
    hand->setPosition(glm::mix(middleOf(*tool), destination_, glm::smoothstep(SetsOff, Arrives, time)));
    // The hand shrinks from 1.15 at 1.0 s to 0.92 at 1.3 s, as if pressing, and swells back to
    // 1.15 by 2.7 s.
    hand->setScale(glm::mix(1.15f, 0.92f, glm::smoothstep(Appears + 0.2f, SetsOff, time) - leaving));
    hand->opacity = glm::smoothstep(Appears, Appears + 0.2f, time) - leaving;
}

} // namespace plombix
