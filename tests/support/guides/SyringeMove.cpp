/*
 * Adds one move to the treatment guide, which taps the syringe while it awaits a tap and can be
 * pressed, and otherwise leaves the turn to other moves.
 */
#include "support/guides/TreatmentGuide.h"
#include "treatment/gum/InjectionTool.h"

namespace plombix {

namespace {

bool tapTheDockedSyringe(Player& player) {
    const InjectionTool* syringe = findScript<InjectionTool>();
    if (!syringe || !syringe->awaitsTap() || !player.canPress("InjectionTool"))
        return false;
    player.tap("InjectionTool");
    return true;
}

const bool Announced = addTreatmentMove(tapTheDockedSyringe);

} // namespace

} // namespace plombix
