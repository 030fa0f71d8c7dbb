/*
 * Makes the shared parts of the menus: titles, back buttons, popups that grow from nothing,
 * picture cards with two answers, and the tap bounce. The builders only make objects and hand them
 * back, and callers bind the answers.
 */
#include "scenes/menus/MenuWidgets.h"

#include "menus/Transitions.h"

namespace plombix {

Ref<Animator> tapClip(Object& button) {
    // The resting scale is read now, so a button has to get its final scale first. Each call
    // attaches another Animator, so call it once for a button.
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

void heading(Object& parent, const std::string& text, float left) {
    constexpr Vec2 Size{440, 104};
    // The slab is placed by its centre: the default left edge of -220 plus half of 440 gives 0,
    // the middle of the screen.
    headline(slab(parent, "ui/ribbon", {left + Size.x / 2, 468}, Size, 50).object(), text, {0, 4}, 54, palette::DarkPink);
}

void backButton(Object& parent, const std::string& icon, Action onClick) {
    withTapSounds(roundButton(parent, "Back", Tint::Blue, icon, {-296, -550}, std::move(onClick)).object());
}

PopupParent& poppingPanel(Object& parent, const std::string& name, const std::string& title) {
    Object& root = hiddenPopup(parent, name);
    veil(root);
    auto& popup = root.attach<PopupParent>();
    popup.parent = root;
    popup.popUp = panel(root, "Body", {620, 640}, title).setScale(0);
    return popup;
}

Object& pictureCard(Object& parent, const std::string& title, const std::string& pictureName) {
    constexpr float PictureHeight = 270;
    Object& body = panel(parent, "Card", {620, 600}, title);
    Image& image = picture(body, pictureName, {0, 76});
    // Fits the height and keeps the proportions: a picture 540 tall is halved both ways.
    image.size *= PictureHeight / image.size.y;
    return body;
}

Question question(Object& parent, const std::string& title, const std::string& pictureName) {
    Object& body = pictureCard(parent, title, pictureName);
    return {body, wideButton(body, "Yes", Tint::Green, "tick", MainAnswer),
            roundButton(body, "No", Tint::Pink, "cross", OtherAnswer)};
}

Question quitQuestion(Object& parent) {
    Object& body = pictureCard(parent, "Leave?", "menu/tooth_goodbye");
    // The answers keep their meaning but swap their looks: yes is the round button that quits, no
    // the wide one that stays.
    return {body, roundButton(body, "Quit", Tint::Pink, "exit", OtherAnswer),
            wideButton(body, "Stay", Tint::Green, "play", MainAnswer)};
}

Object& longDrop(Object& parent, Object& popup) {
    constexpr float Stretch = 1.6f;
    // Multiplies distances from the centre, so a popup parked at -1000 is really 1600 away, while
    // one at 0 is still centred.
    Object& track = parent.add("Drop").setScale(Stretch);
    popup.setParent(track);
    return popup;
}

} // namespace plombix
