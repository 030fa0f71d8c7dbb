#pragma once

#include "engine/Engine.h"
#include "engine/space/MeshRenderer.h"

namespace plombix {

inline constexpr float WalkTime = 0.8f; // from the door to the patients' spot

// The joints of a patient; of each pair, the one on the left of the screen comes first.
struct Figure {
    Object& body;
    Object& neck;
    std::pair<Object&, Object&> arms;
    std::pair<Object&, Object&> legs;
    MeshRenderer& eyes;
    MeshRenderer& mouth;
};

// The patient waits and blinks; the triggers "Entered", "Complete" and "Fail" make him walk, cheer and sulk.
void animatePatient(Object& patient, const Figure& figure);

// Shuts the eyes for a moment, this many seconds into the clip.
void blink(Clip& clip, MeshRenderer& eyes, float time);

} // namespace plombix
