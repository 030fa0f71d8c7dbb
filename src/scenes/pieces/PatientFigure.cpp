#include "scenes/pieces/PatientFigure.h"

#include "core/decor/EyeBlinkCanvas.h"

namespace plombix {

namespace {

Image& layerOf(Object& parent, int patient, const std::string& layer, Vec2 at = Vec2(0)) {
    return parent.add(layer, at).attach<Image>(patientSprite(patient, layer));
}

void blinkingEyes(Object& head, int patient) {
    layerOf(head, patient, "eyes_open");
    Image& closed = layerOf(head, patient, "eyes_closed");
    closed.setEnabled(false);
    auto& blink = closed.object().attach<EyeBlinkCanvas>();
    blink.hasHalfEyeImg = true;
    blink.halfclose = layerOf(head, patient, "eyes_half");
    blink.halfclose->setEnabled(false);
}

} // namespace

Sprite patientSprite(int patient, const std::string& layer) {
    return sprite(toText("patient/", patient, "/", layer));
}

PatientFigure seatedPatient(Object& parent, int patient, Vec2 at) {
    Object& root = parent.add(toText("Patient", patient), at);
    layerOf(root, patient, "body_seated", {0, -396});
    Object& head = layerOf(root, patient, "head").object().setScale(0.6f);
    blinkingEyes(head, patient);
    layerOf(head, patient, "brows_normal");
    return {root, head, layerOf(head, patient, "mouth_smile")};
}

} // namespace plombix
