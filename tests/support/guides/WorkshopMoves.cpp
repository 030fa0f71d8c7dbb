#include "support/guides/TreatmentGuide.h"

namespace plombix {

namespace {

bool tapTheInsect(Player& player) {
    if (!player.canPress("TeethReplacement_Insect"))
        return false;
    player.tap("TeethReplacement_Insect");
    player.wait(1);
    return true;
}

// Germs and dirt go only while the tool stays on them.
bool dwell(Player& player, const std::string& toolName, const std::string& targetTag) {
    Object* tool = player.find(toolName);
    if (!tool || !tool->get<ScaleTween>().running() || !pickUp(player, *tool))
        return false;
    for (const Collider* target : liveTargets(targetTag)) {
        player.glide(target->centre());
        player.waitUntil([&] { return !target->running(); }, 3);
    }
    player.up();
    return true;
}

bool burnTheGerms(Player& player) {
    return dwell(player, "TeethReplacement_Laser1", "Germ");
}

bool rubTheDirt(Player& player) {
    return dwell(player, "ToothCrown_DirtRemover", "dirt");
}

const bool Announced = addTreatmentMove(tapTheInsect) && addTreatmentMove(burnTheGerms) && addTreatmentMove(rubTheDirt);

} // namespace

} // namespace plombix
