#include "scenes/pieces/Widgets.h"

namespace plombix {

namespace {

constexpr Vec2 OnFace{0, 4}; // a button's face sits above its shadow

Image& buttonFace(Object& parent, const std::string& name, Tint tint, const char* shape, Vec2 at) {
    static constexpr std::array Folders{"blue", "mint", "green", "yellow", "orange", "pink", "purple", "grey"};
    return namedPicture(parent, name, toText("ui/button/", Folders[static_cast<size_t>(tint)], "/", shape), at);
}

Image& wideFace(Object& parent, const std::string& name, Tint tint, Vec2 at, float width) {
    Image& face = buttonFace(parent, name, tint, "wide", at);
    face.size.x = width;
    face.border = 60;
    return face;
}

Button& iconButton(Image& face, const std::string& icon, Action onClick) {
    picture(face.object(), "ui/icon/" + icon, OnFace);
    return asButton(face, std::move(onClick));
}

} // namespace

Button& roundButton(Object& parent, const std::string& name, Tint tint, const std::string& icon, Vec2 at,
                    Action onClick) {
    return iconButton(buttonFace(parent, name, tint, "round", at), icon, std::move(onClick));
}

Button& wideButton(Object& parent, const std::string& name, Tint tint, const std::string& icon, Vec2 at, Action onClick,
                   float width) {
    return iconButton(wideFace(parent, name, tint, at, width), icon, std::move(onClick));
}

Button& wordButton(Object& parent, const std::string& name, Tint tint, const std::string& word, Vec2 at, Action onClick,
                   float width) {
    Image& face = wideFace(parent, name, tint, at, width);
    headline(face.object(), word, OnFace, 40);
    return asButton(face, std::move(onClick));
}

Button& asButton(Image& image, Action onClick) {
    image.takesHits = true;
    Button& button = image.object().attach<Button>();
    button.onClick = std::move(onClick);
    return button;
}

PointerTarget& pressable(Image& image) {
    image.takesHits = true;
    return image.object().attach<PointerTarget>();
}

Object& panel(Object& parent, const std::string& name, Vec2 size, const std::string& title) {
    Object& body = parent.add(name);
    slab(body, "ui/panel", Vec2(0), size, 90).takesHits = true;
    if (!title.empty()) {
        Image& ribbon = slab(body, "ui/ribbon", {0, size.y / 2 - 6}, {glm::min(size.x - 120, 500.f), 104}, 50);
        headline(ribbon.object(), title, {0, 4}, 54, palette::DarkPink);
    }
    return body;
}

Image& tray(Object& parent, Vec2 at, Vec2 size) {
    return slab(parent, "ui/tray", at, size, 70);
}

Fade& screenFade(Scene& scene) {
    Object& object = veil(scene, "Fade", rgb(0x241733)).object();
    object.layer = Layer::Fade;
    return object.attach<Fade>();
}

ScaleTween& popIn(Object& object, float delay) {
    auto& growth = object.attach<ScaleTween>(Vec3(0), object.localScale, 0.45f);
    growth.delay = delay;
    growth.ease = Ease::OutBack;
    growth.rewind();
    return growth;
}

} // namespace plombix
