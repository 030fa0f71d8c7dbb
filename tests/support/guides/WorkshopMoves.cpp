#include "procedures/crown/MoveTool.h"
#include "procedures/replacement/TeethReplacement_ToolDrag.h"
#include "support/guides/TreatmentGuide.h"
#include "treatment/tools/TurnHint.h"

namespace plombix {

namespace {

bool tapTheInsect(Player& player) {
    if (!player.canPress("Insect"))
        return false;
    player.wait(0.5f);
    player.tap(Vec2(player.object("Insect").position()));
    player.wait(1);
    return true;
}

const TurnHint* dueWorkshopTool() {
    const Object* found = scenes().current().search([](Object& each) {
        const TurnHint* hint = each.active() ? each.find<TurnHint>() : nullptr;
        return hint && hint->due() && hint->target() &&
               (hint->tool->find<TeethReplacement_ToolDrag>() || hint->tool->find<MoveTool>());
    });
    return found ? found->find<TurnHint>() : nullptr;
}

// The finger itself goes where the hand went, and stays there: germs and dirt take a while.
bool holdTheToolOnItsTarget(Player& player) {
    const TurnHint* hint = dueWorkshopTool();
    if (!hint)
        return false;
    const Collider& target = *hint->target();
    Object& tool = *hint->tool;
    player.wait(0.3f); // a tool that has only just come home cannot be taken up yet
    if (!pickUp(player, tool))
        return false;
    player.glide(target.centre());
    player.waitUntil([&] { return !target.running() || tool.tag == Untagged; }, 3);
    player.up();
    return true;
}

const bool Announced = addTreatmentMove(tapTheInsect) && addTreatmentMove(holdTheToolOnItsTarget);

} // namespace

} // namespace plombix
