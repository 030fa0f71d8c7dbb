#pragma once

#include "engine/Engine.h"

namespace plombix {

struct PatientFigure {
    Object& root; // on the middle of the head
    Object& head; // takes further layers of the face
    Image& mouth;
};

// One layer of one of the four patients: patientSprite(2, "mouth_grin").
Sprite patientSprite(int patient, const std::string& layer);

// The whole child, blinking, seated: 500 wide, with the shoes 660 below the middle of the head.
PatientFigure seatedPatient(Object& parent, int patient, Vec2 at);

} // namespace plombix
