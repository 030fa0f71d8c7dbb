#include "scenes/menus/MenuWidgets.h"

#include "menus/Transitions.h"

namespace plombix {

namespace {

Object& pictureCard(Object& parent, const std::string& title, const std::string& pictureName) {
    Object& body = panel(parent, "Question", {620, 600}, title);
    Image& image = picture(body, pictureName, {0, 76});
    image.size *= 270 / image.size.y;
    return body;
}

} // namespace

Ref<Animator> tapClip(Object& button) {
    const float rest = button.localScale.x;
    return button.attach<Animator>().add(
        Clip(ButtonTap, 0.24f).scale(button, {{0, rest}, {0.1f, rest * 1.12f}, {0.24f, rest}}));
}

Action both(Action first, Action second) {
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

void heading(Object& parent, const std::string& text) {
    headline(slab(parent, "ui/ribbon", {0, 468}, {460, 104}, 50).object(), text, {0, 4}, 54, palette::DarkPink);
}

Button& backButton(Object& parent, const std::string& icon, Action onClick) {
    return roundButton(parent, "Back", Tint::Blue, icon, {-296, -550}, std::move(onClick));
}

Object& hiddenPopup(Object& parent, const std::string& name) {
    Object& root = parent.add(name).setActive(false);
    root.layer = Layer::Popup;
    return root;
}

Question question(Object& parent, const std::string& title, const std::string& pictureName) {
    Object& body = pictureCard(parent, title, pictureName);
    return {body, wideButton(body, "Yes", Tint::Green, "tick", {90, -170}),
            roundButton(body, "No", Tint::Pink, "cross", {-160, -170})};
}

Question quitQuestion(Object& parent) {
    Object& body = pictureCard(parent, "Leave?", "menu/tooth_goodbye");
    return {body, roundButton(body, "Quit", Tint::Pink, "exit", {-160, -170}),
            wideButton(body, "Stay", Tint::Green, "play", {90, -170})};
}

Object& longDrop(Object& parent, Object& popup) {
    constexpr float Stretch = 1.6f;
    Object& track = parent.add("Drop").setScale(Stretch);
    popup.setParent(track);
    return popup;
}

} // namespace plombix
