#pragma once

#include "engine/Engine.h"

namespace plombix {

// The layers of a round face that blinks. The head is 690 wide; its hair reaches y 440 and its chin y -240.
struct PatientFigure {
    Object& root; // on the middle of the head
    Object& head;
    Image& eyes; // the blink lies over them
    Image& brows;
    Image& mouth;
};

// One layer of one of the four patients: patientSprite(2, "mouth_grin").
Sprite patientSprite(int patient, const std::string& layer);

// Head and shoulders, which end in a straight edge at y -444 before scaling.
PatientFigure patientPortrait(Object& parent, int patient, Vec2 at, float scale, const std::string& mouth = "smile");

// The whole child, to sit in room/chair: 500 wide, with the shoes 660 below the middle of the head.
PatientFigure seatedPatient(Object& parent, int patient, Vec2 at);

// Eyelids that blink over the open eyes of any of the patient's heads.
Object& blinkingEyelids(Object& head, int patient);

} // namespace plombix
