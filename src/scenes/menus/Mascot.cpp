/*
 * Puts the mascot together from pictures and gives the looping clip that makes it march.
 */
#include "scenes/menus/Mascot.h"

#include "core/decor/SpriteRendererEyeBlink.h"
#include "scenes/pieces/Pictures.h"

namespace plombix {

Mascot mascot(Object& parent, Vec2 at) {
    // The body and the eyes share this centre, so that they fit together. The lamp's glow sits 168
    // higher.
    constexpr Vec2 Middle{0, 206};
    Object& root = parent.add("Mascot", at);
    picture(root, "menu/shadow", {0, 4});
    Object& body = root.add("Body");
    // Both arms are made before the body picture, so they lie behind it.
    Object& brushArm = picture(body, "menu/mascot/brush_arm", {-160, 190}).object();
    Object& freeArm = picture(body, "menu/mascot/arm", {160, 190}).object();
    picture(body, "menu/mascot/body", Middle);

    auto& blink = picture(body, "menu/mascot/eyes_open", Middle).object().attach<SpriteRendererEyeBlink>();
    blink.spriteEyeFullOpen = sprite("menu/mascot/eyes_open");
    blink.spriteEyeHalfClose = sprite("menu/mascot/eyes_half");
    blink.spriteEyeFullClosed = sprite("menu/mascot/eyes_closed");

    Image& lamp = picture(body, "hint/glow", Middle + Vec2(0, 168));
    lamp.size = Vec2(130);
    // Invisible until something raises its fade.
    lamp.setFade(0);
    return {root, body, brushArm, freeArm, lamp};
}

// Two hops go with one sway, so each landing leans to the other side. Every track ends on the
// value it began with, which keeps the loop from jumping. The root and the shadow are left alone,
// so the whole mascot can be moved meanwhile.
Clip marching(const Mascot& mascot) {
    return Clip("March", 1)
        .looping()
        .position(mascot.body, {{0, {0, 0}},
                                {0.25f, {0, 36}, Ease::OutQuad},
                                {0.5f, {0, 0}, Ease::InQuad},
                                {0.75f, {0, 36}, Ease::OutQuad},
                                {1, {0, 0}, Ease::InQuad}})
        .angle(mascot.body, {{0, -5}, {0.5f, 5}, {1, -5}})
        .angle(mascot.brushArm, {{0, 12}, {0.5f, -6}, {1, 12}})
        .angle(mascot.freeArm, {{0, -25}, {0.5f, 12}, {1, -25}});
}

} // namespace plombix
