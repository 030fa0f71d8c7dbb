#include "scenes/pieces/PatientFigure.h"

#include "core/decor/EyeBlinkCanvas.h"

namespace plombix {

namespace {

Image& layerOf(Object& parent, int patient, const std::string& layer, Vec2 at = Vec2(0)) {
    return parent.add(layer, at).attach<Image>(patientSprite(patient, layer));
}

PatientFigure withHead(Object& root, int patient, const std::string& mouth) {
    Object& head = layerOf(root, patient, "head").object();
    Image& eyes = layerOf(head, patient, "eyes_open");
    blinkingEyelids(head, patient);
    return {root, head, eyes, layerOf(head, patient, "brows_normal"), layerOf(head, patient, "mouth_" + mouth)};
}

} // namespace

Sprite patientSprite(int patient, const std::string& layer) {
    return sprite(toText("patient/", patient, "/", layer));
}

PatientFigure patientPortrait(Object& parent, int patient, Vec2 at, float scale, const std::string& mouth) {
    Object& root = parent.add(toText("Patient", patient), at).setScale(scale);
    layerOf(root, patient, "bust");
    return withHead(root, patient, mouth);
}

PatientFigure seatedPatient(Object& parent, int patient, Vec2 at) {
    Object& root = parent.add(toText("Patient", patient), at);
    layerOf(root, patient, "body_seated", {0, -396});
    const PatientFigure figure = withHead(root, patient, "smile");
    figure.head.setScale(0.6f);
    return figure;
}

Object& blinkingEyelids(Object& head, int patient) {
    Image& closed = layerOf(head, patient, "eyes_closed");
    auto& blink = closed.object().attach<EyeBlinkCanvas>();
    blink.hasHalfEyeImg = true;
    blink.halfclose = layerOf(closed.object(), patient, "eyes_half");
    blink.halfclose->setEnabled(false);
    closed.setEnabled(false);
    return closed.object();
}

} // namespace plombix
