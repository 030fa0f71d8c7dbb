#include "scenes/pieces/Hints.h"

#include "core/decor/PowerUp.h"
#include "scenes/pieces/Pictures.h"

namespace plombix {

namespace {

class Cue : public Script {
public:
    Cue(std::function<bool()> holds, Action onBegin, Action onEnd)
        : holds_(std::move(holds)), onBegin_(std::move(onBegin)), onEnd_(std::move(onEnd)) {}

private:
    void onLateFrame() override {
        if (holds_() == held_)
            return;
        held_ = !held_;
        if (const Action& reaction = held_ ? onBegin_ : onEnd_)
            reaction();
    }

    std::function<bool()> holds_;
    Action onBegin_;
    Action onEnd_;
    bool held_ = false;
};

class Fading : public Script {
public:
    Fading(std::function<float()> amount, float leastFadeOut) : amount_(std::move(amount)), leastFadeOut_(leastFadeOut) {}

private:
    void onLateFrame() override {
        const float amount = glm::clamp(amount_(), 0.f, 1.f);
        const float slowest = leastFadeOut_ > 0 ? object().opacity - clock().delta / leastFadeOut_ : 0;
        object().opacity = std::max(amount, slowest);
    }

    std::function<float()> amount_;
    float leastFadeOut_;
};

} // namespace

ScaleTween& pulse(Object& object, float swell) {
    auto& swelling = object.attach<ScaleTween>(object.localScale, object.localScale * swell, 0.45f);
    swelling.loop = Loop::PingPong;
    swelling.ease = Ease::InOutSine;
    swelling.setEnabled(false);
    return swelling;
}

Image& turningRing(Object& parent, Vec2 at, float diameter) {
    Image& ring = picture(parent, "hint/ring", at);
    ring.size = Vec2(diameter);
    ring.object().attach<PowerUp>().rotationSpeed = 50;
    pulse(ring.object()).setEnabled(true);
    return ring;
}

Object& ringHint(Object& parent, Vec2 at, float diameter) {
    Object& hint = parent.add("Hint", at);
    turningRing(hint, Vec2(0), diameter);
    return hint;
}

Object& tapHint(Object& parent, Vec2 at) {
    Object& hint = parent.add("Hint", at);
    Object& ripple = picture(hint, "hint/ring").object();
    Object& hand = picture(hint, "hint/hand").object();
    hint.attach<Animator>().addEntry(
        Clip("Tap", 0.9f)
            .looping()
            .position(hand, {{0, {14, -26}}, {0.3f, {0, 0}}, {0.5f, {0, 0}}, {0.9f, {14, -26}}})
            .scale(hand, {{0, 1.1f}, {0.3f, 0.88f}, {0.5f, 0.88f}, {0.9f, 1.1f}})
            .scale(ripple, {{0.3f, 0}, {0.9f, 1.2f, Ease::OutQuad}})
            .opacity(ripple, {{0.5f, 1}, {0.9f, 0}}));
    return hint;
}

Object& rubHint(Object& parent, Vec2 at, Vec2 reach) {
    Object& hint = parent.add("Hint", at);
    Object& hand = picture(hint, "hint/hand").object();
    hint.attach<Animator>().addEntry(
        Clip("Rub", 0.7f).looping().position(hand, {{0, -reach}, {0.35f, reach}, {0.7f, -reach}}));
    return hint;
}

Object& dragHint(Object& parent, Vec2 from, Vec2 to) {
    Object& hint = parent.add("Hint", from);
    Object& hand = picture(hint, "hint/hand").object();
    hint.attach<Animator>().addEntry(Clip("Drag", 1.9f)
                                         .looping()
                                         .position(hand, {{0.45f, {0, 0}}, {1.35f, to - from}})
                                         .scale(hand, {{0.1f, 1.15f}, {0.4f, 0.92f}, {1.4f, 0.92f}, {1.7f, 1.15f}})
                                         .opacity(hand, {{0, 0}, {0.2f, 1}, {1.5f, 1}, {1.8f, 0}}));
    return hint;
}

void cue(Object& owner, std::function<bool()> holds, Action onBegin, Action onEnd) {
    owner.attach<Cue>(std::move(holds), std::move(onBegin), std::move(onEnd));
}

Object& showWhile(Object& shown, std::function<bool()> holds) {
    cue(*shown.parent(), std::move(holds), action(shown, &Object::setActive, true),
        action(shown, &Object::setActive, false));
    return shown.setActive(false);
}

void fadeWith(Object& object, std::function<float()> amount, float leastFadeOut) {
    object.attach<Fading>(std::move(amount), leastFadeOut);
}

} // namespace plombix
