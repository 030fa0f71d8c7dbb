/*
 * Makes the frame that the workshops share: a hidden, transparent root with a veil and backdrop, a
 * body that drops or grows in, and a view under the lamp. The constructor builds these from the
 * outside in. The remaining functions furnish a workshop with tools, faces, sparkles and hints,
 * and showTurn keeps asking liesReady when a tool should call for attention.
 */
#include "scenes/procedures/Workshop.h"

#include "core/decor/SpriteRendererEyeBlink.h"
#include "procedures/WorkshopAway.h"
#include "scenes/pieces/Effects.h"
#include "scenes/treatment/ToolPieces.h"

namespace plombix {

namespace {

// On the wall beside the lamp, and above it in a tall window.
void twinkle(Object& wall) {
    float beat = 0.9f;
    // The beat grows before each use, from 1.03 to 1.68 over the six glints, so they drift out of
    // step.
    for (const Vec2& at :
         {Vec2(-310, 560), Vec2(-205, 610), Vec2(222, 585), Vec2(-260, 760), Vec2(290, 730), Vec2(130, 850)}) {
        auto& glint = picture(wall, "fx/sparkle", at).object().attach<ScaleTween>(0.55f, 1.1f, beat += 0.13f);
        glint.loop = Loop::PingPong;
        glint.ease = Ease::InOutSine;
    }
}

Object& cover(Object& parent, const std::string& name) {
    Object& root = parent.add(name).setActive(false);
    root.opacity = 0; // until it comes in
    veil(root, "Veil", Clear);
    backdrop(root, "workshop/backdrop");
    twinkle(root);
    return root;
}

Object& enteringBody(Object& root, Workshop::Entry entry) {
    constexpr float Duration = 0.45f;
    Object& body = root.add("Body");
    TweenComponent* entering = nullptr;
    if (entry == Workshop::Entry::Drops)
        entering = &body.attach<PositionTween>(Vec2(0, WorkshopAway), Vec2(0), Duration);
    else
        entering = &body.attach<ScaleTween>(0.f, 1.f, Duration);
    entering->ease = Ease::OutQuad;
    // Puts the body at the start of its entrance at once. The fade below then yields 0 for either
    // kind: a dropping body has scale 1 but is a full WorkshopAway off, and a growing one is in
    // place with scale 0.
    entering->rewind();
    // The body is out of sight well before the slide ends, but the veil takes every press until then: the workshop
    // stays faintly in sight for as long.
    fadeWith(
        root, [&body] { return body.localScale.x * (1 - body.localPosition.y / WorkshopAway); }, WorkshopLeaving);
    return body;
}

Object& framedView(Object& body) {
    slab(body, "workshop/lamp_arm", {0, 790}, {30, 340}, 0);
    picture(body, "workshop/lamp", {0, 560});
    slab(body, "workshop/frame", Workshop::ViewCentre + Vec2(0, -5), {756, 826}, 100);
    return body.add("View", Workshop::ViewCentre);
}

bool liesReady(Object& tool) {
    // Checks the tool and each of its ancestors, so a tool lying still on a moving tray is not
    // ready.
    for (Object* carrier = &tool; carrier; carrier = carrier->parent())
        if (tween(*carrier).busy())
            return false;
    // The last test rules out a tool that is at rest but waiting beyond the edge of the screen.
    return tool.tag != Untagged && pointer().pressed() != &tool && screen().view().contains(Vec2(tool.position()));
}

} // namespace

// Members are initialised in the order the class declares them, root, body, view, and each is
// built from the one before. Reordering the declarations would use a reference before it is bound.
Workshop::Workshop(Object& parent, const std::string& name, Entry entry)
    : root(cover(parent, name)), body(enteringBody(root, entry)), view(framedView(body)) {}

Object& Workshop::mouthCloseUp(const std::string& gumSprite) {
    Object& mouth = picture(view, "workshop/mouth").object();
    picture(mouth, gumSprite);
    return mouth;
}

void Workshop::showTurn(Object& tool, const std::string& target) {
    ScaleTween& swelling = pulse(tool, 1.1f);
    cue(
        tool, [&tool] { return liesReady(tool); }, action(swelling, &Component::setEnabled, true),
        action(swelling, &Component::setEnabled, false));
    turnHint(tool, target).object().setParent(root); // the hand stays over whichever tool comes to the front
}

Object& layTool(Object& parent, const std::string& name, Vec2 at, const WorkshopTool& look) {
    Object& tool = namedPicture(parent, name, look.sprite, at).object().setAngle(look.angle);
    // Must stay the first child added, because callers reach the held picture as child 0.
    picture(tool, look.sprite).object().setActive(false);
    // The default trigger, (-145, -40) to (-25, 40), becomes a 120 by 80 box centred on (-85, 0).
    tool.attach<Collider>(look.trigger.size(), look.trigger.centre()).setEnabled(false);
    return tool;
}

Particles& sparkleBurst(Object& parent, Vec2 at, Vec2 area) {
    auto& burst = sparkles(parent, at, area).setActive(true).get<Particles>();
    burst.style.duration = 0.6f;
    // The emitter is active but waits for `play`. A caller can turn this back on, as the fitted
    // crown does.
    burst.style.playsWhenShown = false;
    return burst;
}

Object& toothFace(Object& parent, Vec2 at, Mood mood) {
    Object& face = picture(parent, mood == Mood::Sad ? "workshop/face_sad" : "workshop/face_happy", at).object();
    auto& blink = picture(face, "workshop/eyes_open").object().attach<SpriteRendererEyeBlink>();
    blink.spriteEyeFullOpen = sprite("workshop/eyes_open");
    blink.spriteEyeHalfClose = sprite("workshop/eyes_half");
    blink.spriteEyeFullClosed = sprite("workshop/eyes_closed");
    return face;
}

} // namespace plombix
