/*
 * Stacks a patient's portrait inside a framed button and collects its pictures, so that a lock can
 * tint them together.
 */
#include "scenes/menus/PatientCard.h"

#include "menus/selection/CharacterAnimation.h"
#include "scenes/pieces/PatientFigure.h"
#include "scenes/pieces/Widgets.h"

namespace plombix {

PatientCard patientCard(Object& parent, int patient, Vec2 at) {
    Image& frame = namedPicture(parent, toText("Patient", patient), toText("menu/card/", patient, "/frame"), at);
    PatientCard card{frame.object(), asButton(frame), {frame}};

    Object& figure = card.object.add("Figure", Vec2(0, 4)).setScale(0.4f);
    // Layers are drawn in the order they are made, so the brows come last to lie over the face.
    const auto layer = [&](const std::string& name) -> Image& {
        Image& image = figure.add(name).attach<Image>(patientSprite(patient, name));
        card.images.push_back(image);
        return image;
    };
    layer("bust");
    const Vec2 faceSize = layer("head").size;
    layer("eyes_open");
    Image& expression = layer("greeting_0");
    // The greeting picture takes the head's size, so that its frames cover the face exactly.
    expression.size = faceSize;
    layer("brows_normal");

    auto& greeting = figure.attach<CharacterAnimation>();
    greeting.imgOfThis = expression;
    // The script's own array decides how many greeting pictures are needed, counted from
    // greeting_0.
    for (size_t i = 0; i < greeting.spriteCharacter.size(); ++i)
        greeting.spriteCharacter[i] = patientSprite(patient, toText("greeting_", i));
    return card;
}

// The pane is not added to the card's images, so tinting those leaves it as it is.
Image& frostedGlass(const PatientCard& card, const std::string& name) {
    Image& pane = namedPicture(card.object, name, "menu/frosted_card");
    picture(pane.object(), "menu/career/lock", {-108, -126}).object().setScale(1.25f);
    return pane;
}

} // namespace plombix
