#include "scenes/pieces/Pictures.h"

namespace plombix {

Image& picture(Object& parent, const std::string& spriteName, Vec2 at) {
    return namedPicture(parent, spriteName, spriteName, at);
}

Image& namedPicture(Object& parent, const std::string& name, const std::string& spriteName, Vec2 at) {
    return parent.add(name, at).attach<Image>(sprite(spriteName));
}

Image& slab(Object& parent, const std::string& spriteName, Vec2 at, Vec2 size, float border) {
    Image& image = picture(parent, spriteName, at);
    image.size = size;
    image.border = border;
    return image;
}

Image& backdrop(Object& parent, const std::string& spriteName) {
    return slab(parent, spriteName, Vec2(0), Screen::Largest, 0);
}

Image& veil(Object& parent, const std::string& name, Color color) {
    Object& object = parent.add(name);
    object.attach<PointerTarget>(); // so that no ancestor takes the press for its own
    Image& image = object.attach<Image>(Screen::Largest * 2.f, color);
    image.takesHits = true;
    return image;
}

Text& label(Object& parent, const std::string& text, Vec2 at, float size, float wrapWidth) {
    return parent.add("Label", at)
        .attach<Text>(Lettering{.text = text, .size = size, .ink = palette::Ink, .wrapWidth = wrapWidth});
}

Text& headline(Object& parent, const std::string& text, Vec2 at, float size, Color outline) {
    return parent.add("Headline", at)
        .attach<Text>(Lettering{.text = text, .size = size, .outline = outline, .outlineWidth = size / 10});
}

Collider& trigger(Object& parent, const std::string& tag, Vec2 at, Vec2 size) {
    Object& object = parent.add(tag, at);
    object.tag = tag;
    Collider& place = object.attach<Collider>(size);
    place.passive = true;
    return place;
}

} // namespace plombix
