/*
 * Builds a patient's face from the pictures in that patient's folder. Five sets of eyes lie on one
 * head, and SetExpression holds them all; the normal set is the one left active at the start. The
 * brows are a separate piece that drives the eyes: a cue watches their sprite and calls the
 * expression script when it changes. The face itself is returned inactive, for the caller to show.
 */
#include "scenes/treatment/LivingFace.h"

#include "core/decor/EyeBlinkCanvas.h"
#include "scenes/pieces/Effects.h"
#include "scenes/treatment/ToolPieces.h"
#include "treatment/face/CharacterExpressionAnim.h"
#include "treatment/face/CharacterEyebrow.h"

namespace plombix {

namespace {

Object& blinkingEyes(Object& face, const std::string& folder) {
    Object& eyes = namedPicture(face, "Normal", folder + "eyes_open").object();
    Image& half = picture(eyes, folder + "eyes_half");
    Image& closed = picture(eyes, folder + "eyes_closed");
    // The pictures are disabled but their objects stay active, because the blink script sits on
    // the closed one and has to keep running.
    half.setEnabled(false);
    closed.setEnabled(false);
    auto& blink = closed.object().attach<EyeBlinkCanvas>();
    blink.hasHalfEyeImg = true;
    blink.halfclose = half;
    return eyes;
}

Object& beamingEyes(Object& face, const std::string& folder) {
    Object& eyes = namedPicture(face, "Happy", folder + "eyes_open").object();
    // The open eyes come first and are also the starting picture, so the change to the happy ones
    // begins without a jump.
    eyes.attach<CharacterExpressionAnim>().spriteOfExpression = {sprite(folder + "eyes_open"),
                                                                 sprite(folder + "eyes_happy")};
    return eyes.setActive(false);
}

Object& strainedEyes(Object& face, const std::string& folder) {
    Object& eyes = namedPicture(face, "PainExtreme", folder + "eyes_squeezed").object();
    // The direction is 140 on the left and 40 on the right, mirrored about 90, so the two streams
    // of sweat part.
    for (const float side : {-1.f, 1.f})
        effect(eyes, "Sweat", {side * 220, 150},
               {.sprites = {sprite("fx/drop")},
                .colors = {rgb(0x8fe3ff)},
                .rate = 3,
                .direction = 90 - side * 50,
                .spread = 40,
                .speed = {160, 240},
                .life = {0.6f, 0.8f},
                .size = {28, 38},
                .gravity = 600})
            .setActive(true);
    return eyes.setActive(false);
}

// The eyes wince whenever a tool makes the brows frown.
void addBrows(SetExpression& expression, const std::string& folder) {
    Image& image = namedPicture(expression.object(), "Brows", folder + "brows_normal");
    auto& brows = image.object().attach<CharacterEyebrow>();
    brows.browImage = image;
    brows.normalBrow = image.sprite();
    brows.painBrow = sprite(folder + "brows_pained");
    // The cue goes by the sprite in use, so painBrow has to be set before it and must differ from
    // the normal one.
    cue(
        image.object(), [&image, &brows] { return image.sprite() == brows.painBrow; },
        action(expression, &SetExpression::Pain), action(expression, &SetExpression::Normal));
}

} // namespace

SetExpression& livingFace(Object& parent, int patient) {
    const std::string folder = toText("patient/", patient, "/");
    Object& face = namedPicture(parent, toText("Patient", patient), folder + "head_long").object().setActive(false);
    auto& expression = face.attach<SetExpression>();
    expression.simpleGO = namedPicture(face, "Simple", folder + "eyes_open").object().setActive(false);
    // Unlike the other four sets, this one is not made inactive, so a face that is shown starts
    // out with blinking eyes.
    expression.normalGO = blinkingEyes(face, folder);
    expression.happyGO = beamingEyes(face, folder);
    expression.painGO = namedPicture(face, "Pain", folder + "eyes_squeezed").object().setActive(false);
    expression.painExtreme = strainedEyes(face, folder);
    expression._tweenBase = pulse(face, 1.012f);
    expression._tweenBase->duration = 0.07f; // a tremble
    addBrows(expression, folder);
    return expression;
}

} // namespace plombix
