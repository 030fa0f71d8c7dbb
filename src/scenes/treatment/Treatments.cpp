#include "scenes/treatment/Treatments.h"

#include "scenes/procedures/Openers.h"
#include "scenes/treatment/Braces.h"
#include "scenes/treatment/Brush.h"
#include "scenes/treatment/Carrying.h"
#include "scenes/treatment/Dirt.h"
#include "scenes/treatment/Drill.h"
#include "scenes/treatment/GumProbe.h"
#include "scenes/treatment/Injection.h"
#include "scenes/treatment/Microscope.h"
#include "scenes/treatment/Puzzle.h"
#include "scenes/treatment/Spray.h"

// The order of the tools is not free. One whose bar is still hidden when its turn comes is never armed, so a later bar
// begins with the spray or the microscope, which can be used from the start; for the same reason those two stand
// nowhere else. The last tool must be one that ends the treatment in that scene's mode.
namespace plombix {

void buildGameplayMain(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {gumProbe, injection, leafTweezers, drill});
    dirtChain(room, Bar::New);
    room.fillBar(Bar::Second, {spray, woodTweezers, pliers, scrubber, puzzle});
    room.fillBar(Bar::Third, {microscope, brush, bracesCream, braces});
}

void buildGoldenToothTreatment(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {spray, injection, goldenPliers, brush, woodTweezers});
}

void buildToothCrownTreatment(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {gumProbe, leafTweezers, drill});
    dirtChain(room, Bar::New);
    room.fillBar(Bar::Second, {spray, crown, woodTweezers});
}

void buildToothReplaceTreatment(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {microscope, scrubber, injection, replacement, woodTweezers});
}

void buildCareerLevel1(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {spray, scrubber});
}

void buildCareerLevel2(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {woodTweezers, leafTweezers});
}

void buildCareerLevel3(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {injection, drill});
}

void buildCareerLevel4(Scene& scene) {
    TreatmentRoom room(scene);
    dirtChain(room, Bar::First);
    room.fillBar(Bar::Second, {microscope});
}

void buildCareerLevel5(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {gumProbe, injection, goldenPliers});
}

void buildCareerLevel6(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {spray, brush, crown});
}

void buildCareerLevel7(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {injection, woodTweezers, replacement});
}

void buildCareerLevel8(Scene& scene) {
    TreatmentRoom room(scene);
    room.fillBar(Bar::First, {brush, puzzle});
    room.fillBar(Bar::Third, {spray, bracesCream, braces});
}

} // namespace plombix
