/*
 * Lays out the panels that the dialogs share. A notice's foot is a child of its panel, so callers
 * can place buttons around it with the same coordinates in both shapes.
 */
#include "scenes/monetisation/DialogParts.h"

namespace plombix {

Object& springingPanel(Object& parent, const std::string& name, Vec2 size, const std::string& title) {
    Object& body = panel(parent, name, size, title);
    auto& animator = body.attach<Animator>();
    // Game time would leave the panel stuck at 0.7 of its size while the game is paused.
    animator.time = Time::Real;
    animator.addEntry(Clip("Spring", 0.35f).scale(body, {{0, 0.7f}, {0.35f, 1, Ease::OutBack}}));
    return body;
}

Notice portraitNotice(Object& parent, const NoticeContent& content) {
    Object& body = springingPanel(parent, "Portrait", {680, 780}, content.title).setActive(false);
    picture(body, content.picture, {0, 160});
    label(body, content.words, {0, -64}, 38, 560);
    return {body, body.add("Foot", Vec2{0, -250})};
}

Notice landscapeNotice(Object& parent, const NoticeContent& content) {
    Object& body = springingPanel(parent, "Landscape", {900, 600}, content.title).setActive(false);
    picture(body, content.picture, {-230, 76});
    label(body, content.words, {176, 70}, 38, 430);
    return {body, body.add("Foot", Vec2{0, -170})};
}

} // namespace plombix
