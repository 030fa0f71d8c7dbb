#include "scenes/procedures/Workshop.h"

#include "core/decor/SpriteRendererEyeBlink.h"
#include "procedures/WorkshopFade.h"
#include "scenes/pieces/Pictures.h"

namespace plombix {

namespace {

Object& cover(Object& parent, const std::string& name) {
    Object& root = parent.add(name).setActive(false);
    veil(root, "Veil", Clear);
    backdrop(root, "workshop/backdrop");
    return root;
}

Object& framedView(Object& body) {
    slab(body, "workshop/lamp_arm", {0, 790}, {30, 340}, 0);
    picture(body, "workshop/lamp", {0, 560});
    slab(body, "workshop/frame", Workshop::ViewCentre + Vec2(0, -5), {756, 826}, 100);
    return body.add("View", Workshop::ViewCentre);
}

} // namespace

Workshop::Workshop(Object& parent, const std::string& name)
    : root(cover(parent, name)), body(root.add("Body", Vec2(0, WorkshopAway))), view(framedView(body)) {
    body.attach<PositionTween>(Vec2(0, WorkshopAway), Vec2(0), 0.45f).ease = Ease::OutQuad;
    root.attach<WorkshopFade>().body = body;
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
