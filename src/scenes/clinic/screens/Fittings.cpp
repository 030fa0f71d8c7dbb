/*
 * Builds the small widgets that several clinic screens share, and turns task types, designs and
 * patient numbers into sprite paths. Each builder hangs its objects under the given parent and
 * returns the one part the caller still has to fill or move, such as a panel, a text or a bar's
 * fill. The pieces around that part are reached through parent(), so the nesting made here is
 * something callers depend on.
 */
#include "scenes/clinic/screens/Fittings.h"

#include "scenes/menus/Backdrops.h"

namespace plombix {

std::string taskSprite(GPType type) {
    // Only the first letter is lowered, so a name like "Braces" gives "clinic/task/braces" and
    // later capitals would stay.
    std::string name = nameOf(type);
    name[0] = static_cast<char>(std::tolower(name[0]));
    return "clinic/task/" + name;
}

std::string designSprite(int design) {
    return toText("clinic/design/", design, "/picture");
}

std::string portraitSprite(int patient) {
    return toText("clinic/portrait/", patient, "/card");
}

Action withClick(UIHandler& ui, Action onClick) {
    return both(action(ui, &UIHandler::playClick), std::move(onClick));
}

OpenCloseTween& popsOpen(Object& object) {
    return object.attach<OpenCloseTween>(OpenCloseTween::Look::Pop, 0.25f);
}

Object& popup(Object& parent, const std::string& name, Vec2 size, const std::string& title) {
    Object& root = parent.add(name);
    // Both tweens jump to their shut state at once, so the popup starts closed without playing a
    // closing animation.
    veil(root, "Overlay").object().attach<OpenCloseTween>(OpenCloseTween::Look::Veil, 0.25f).jump(false);
    Object& body = panel(root, "popUp", size, title);
    popsOpen(body).jump(false);
    return body;
}

Object& notice(Object& parent, const std::string& name, Vec2 size, const std::string& title) {
    Object& root = hiddenPopup(parent, name);
    veil(root);
    Object& body = panel(root, "popUp", size, title);
    body.attach<Animator>().addEntry(Clip("Spring", 0.25f).scale(body, {{0, 0.6f}, {0.25f, 1, Ease::OutBack}}));
    return body;
}

void closeButton(Object& panel, Vec2 panelSize, Action onClick) {
    // Positions count from the panel's centre, so half the size less 24 lies just inside the top
    // right corner: a 700 by 780 panel puts the cross at {326, 366}.
    roundButton(panel, "Close", Tint::Pink, "cross", panelSize / 2.f - 24.f, std::move(onClick))
        .object()
        .setScale(0.94f);
}

Text& caption(Button& button, const std::string& text, float size) {
    // Relies on the icon being the button's first child. It is hidden, not removed, so the indices
    // of the other children stay the same.
    button.object().child(0).setActive(false);
    return headline(button.object(), text, {0, 5}, size);
}

Text& pill(Object& parent, const std::string& text, Vec2 at, float width, float size) {
    Object& lozenge = slab(parent, "clinic/pill", at, {width, 72}, 35).object();
    return lozenge.add("Words", Vec2(0, 1)).attach<Text>(Lettering{.text = text, .size = size});
}

Text& coinPill(Object& parent, Vec2 at, float width) {
    Text& amount = pill(parent, "", at, width, 40);
    // The words move right to make room for the coin, whose place follows the width: a pill 236
    // wide has it at 28 - 118 = -90.
    amount.object().localPosition.x = 24;
    picture(*amount.object().parent(), "clinic/coin", {28 - width / 2, 0});
    return amount;
}

Image& progressBar(Object& parent, Vec2 at) {
    Image& fill = picture(picture(parent, "clinic/bar_frame", at).object(), "clinic/bar_fill");
    fill.fill = Fill::FromLeft;
    fill.fillAmount = 0;
    return fill;
}

void rays(Object& parent, Vec2 at, float diameter) {
    // The light comes with its own size and colour, and both are replaced here while its turning
    // is kept.
    Image& light = sunRays(parent, at).get<Image>();
    light.size = Vec2(diameter);
    light.color = palette::Yellow;
}

} // namespace plombix
