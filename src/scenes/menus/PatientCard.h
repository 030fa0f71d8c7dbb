#pragma once

#include "engine/Engine.h"

namespace plombix {

// A button that shows a patient who smiles and blinks. It is 330 x 400.
struct PatientCard {
    Object& object;
    Button& button;
    std::vector<Ref<Image>> images;
};
PatientCard patientCard(Object& parent, int patient, Vec2 at);

// Locks it behind a pane with a padlock.
Image& frostedGlass(const PatientCard& card, const std::string& name);

} // namespace plombix
