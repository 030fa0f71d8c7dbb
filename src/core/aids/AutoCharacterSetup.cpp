/*
 * Hands local position and rotation from each source part to its namesake in the target, leaving
 * scale alone and passing over parts without one.
 */
#include "core/aids/AutoCharacterSetup.h"

namespace plombix {

void AutoCharacterSetup::AutoSetupTransforms(Object& source, Object& target) {
    source.forEach([&](Object& part) {
        if (Object* twin = FindChild(target, part.name)) {
            twin->localPosition = part.localPosition;
            twin->localRotation = part.localRotation;
        }
    });
}

Object* AutoCharacterSetup::FindChild(Object& parent, const std::string& name) {
    // The parent is ruled out, so one that bears the sought name cannot hide a descendant.
    return parent.search([&](Object& each) { return &each != &parent && each.name == name; });
}

} // namespace plombix
